"""A script that defers itself for ever; the runner ends it after the
cycles sim.defer_limit allows, and says so."""

sim.defer_limit(50)


def again():
    RPR_defer("again()")


again()
