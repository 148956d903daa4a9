#!/usr/bin/env python3
"""Compares what each platform's deliverable exports with what Linux's does.

usage: check_exports.py LINUX_SO OTHER... [--list]

Each OTHER is a Windows DLL or a macOS dylib (every architecture of a
universal one is checked). Names are read with LLVM's tools (llvm-nm,
llvm-objdump, llvm-readobj, llvm-cxxfilt, version 14), demangled, and told
apart only where the platforms spell the same thing differently:
 - the C++ runtime's inline namespaces and ABI tags (std::__1, std::__cxx11,
   [abi:cxx11]);
 - 64-bit integers, spelt long on Linux but long long on Windows and macOS;
 - on Windows, the guard variable of an exported static member, which the
   platform exports with the member, and the type-name strings of exported
   classes, which it does not export (their type information it does).
Anything else exported on one platform and not on another is a difference,
and the check fails, naming it. A Windows DLL must also import system
libraries only. --list prints each platform's names.
"""
import re
import subprocess
import sys


def tool(name):
    return name + "-14"


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def demangle(names):
    out = run(tool("llvm-cxxfilt"), *names) if names else ""
    return out.splitlines()


def normalise(name):
    name = re.sub(r"std::__(1|cxx11)::", "std::", name)
    name = name.replace("[abi:cxx11]", "").replace("[abi:v160006]", "")
    return re.sub(r"\blong long\b", "long", name)


def file_kind(path):
    with open(path, "rb") as f:
        head = f.read(4)
    if head[:2] == b"MZ":
        return "pe"
    if head == b"\x7fELF":
        return "elf"
    if head in (b"\xca\xfe\xba\xbe", b"\xcf\xfa\xed\xfe"):
        return "macho"
    raise SystemExit("%s: not a library this check reads" % path)


def elf_exports(path):
    out = run(tool("llvm-nm"), "-D", "--defined-only", "--format=just-symbols", path)
    return out.split()


def pe_exports(path):
    out = run(tool("llvm-readobj"), "--coff-exports", path)
    return re.findall(r"^\s*Name: (\S+)$", out, re.M)


# What a Windows deliverable may import: system libraries only, never a
# runtime that would have to be installed beside it.
WINDOWS_SYSTEM = {"kernel32.dll", "shell32.dll", "user32.dll", "advapi32.dll", "ole32.dll", "msvcrt.dll"}


def pe_foreign_imports(path):
    out = run(tool("llvm-readobj"), "--coff-imports", path)
    names = set(re.findall(r"^\s*Name: (\S+\.dll)$", out, re.M | re.I))
    return sorted(n for n in names if n.lower() not in WINDOWS_SYSTEM and not n.lower().startswith("api-ms-win-"))


def macho_architectures(path):
    out = run(tool("llvm-lipo"), "-archs", path)
    return out.split()


def macho_exports(path, arch):
    out = run(tool("llvm-objdump"), "--macho", "--exports-trie", "--arch=" + arch, path)
    names = re.findall(r"^0x[0-9A-Fa-f]+\s+(\S+)", out, re.M)
    return [n[1:] if n.startswith("_") else n for n in names]


def exported(path):
    """[(label, set of normalised names)] for each architecture of path."""
    kind = file_kind(path)
    if kind == "elf":
        return [(path, {normalise(n) for n in demangle(elf_exports(path))})]
    if kind == "pe":
        names = {normalise(n) for n in demangle(pe_exports(path))}
        members = {n for n in names if not n.startswith("guard variable for ")}
        guards = {n for n in names if n.startswith("guard variable for ")}
        return [(path, members | {g for g in guards if g[len("guard variable for "):] not in members})]
    return [("%s (%s)" % (path, arch), {normalise(n) for n in demangle(macho_exports(path, arch))})
            for arch in macho_architectures(path)]


def main(argv):
    listing = "--list" in argv
    paths = [a for a in argv if a != "--list"]
    if len(paths) < 2:
        raise SystemExit(__doc__)
    (linux_label, linux_names), = exported(paths[0])
    failed = False
    for path in paths[1:]:
        linux = linux_names
        if file_kind(path) == "pe":
            linux = {n for n in linux if not n.startswith("typeinfo name for ")}
        for label, names in exported(path):
            missing, extra = sorted(linux - names), sorted(names - linux)
            if file_kind(path) == "pe":
                for name in pe_foreign_imports(path):
                    failed = True
                    print("%s imports %s, which is no part of Windows" % (label, name))
            if listing:
                print("\n".join("%s: %s" % (label, n) for n in sorted(names)))
            if missing or extra:
                failed = True
                print("%s differs from %s:" % (label, linux_label))
                for n in missing:
                    print("  not exported: " + n)
                for n in extra:
                    print("  exported only here: " + n)
            else:
                print("%s: the same %d names as Linux" % (label, len(names)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
