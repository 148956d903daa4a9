// What the test host models, written from its own tables: the function table
// and the parameter tables of the model.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "sim/model.h"
#include "sim/reaper_sim.h"

namespace ko_sim {

namespace {

std::string number(double v) {
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[32];
    if (v == std::trunc(v) && std::fabs(v) >= 0x10000) {
        std::snprintf(buf, sizeof buf, "0x%llX", static_cast<unsigned long long>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%g", v);
    }
    return buf;
}

const char* kind_text(Kind kind) {
    switch (kind) {
        case WHOLE:
            return "whole number";
        case FLAG:
            return "flag (0 or 1)";
        case POSITIVE:
            return "number above 0";
        case ADDRESS:
            return "address";
        default:
            return "number";
    }
}

template <size_t N>
void describe_params(std::string& out, const char* owner, const ParamName (&table)[N], int stored) {
    out += "\n### ";
    out += owner;
    out += "\n\n| parameter | kind | new | kept within | set by a script |\n|---|---|---|---|---|\n";
    for (const ParamName& p : table) {
        const bool computed = p.index >= stored;
        std::string range;
        if (p.kind == FLAG || p.kind == ADDRESS) {
            range = "";
        } else if (p.lo > -k_inf || p.hi < k_inf) {
            range = number(p.lo) + " .. " + number(p.hi);
        }
        out += "| `" + std::string(p.name) + "` | " + kind_text(p.kind) + " | " +
               (computed ? "from the model" : number(p.initial)) + " | " + range + " | " +
               (p.read_only          ? "no (false)"
                : p.kind == POSITIVE ? "yes; 0, below 0 or not finite: false"
                                     : "yes") +
               " |\n";
    }
}

// "ret Name(type name, ...)" from a definition's fields.
std::string prototype(const char* name, const char* def) {
    const char* types = def + std::strlen(def) + 1;
    const char* names = types + std::strlen(types) + 1;
    std::string out = std::string(def) + " " + name + "(";
    std::string t(types), n(names);
    size_t ti = 0, ni = 0;
    bool first = true;
    while (!t.empty() && ti <= t.size()) {
        const size_t te = std::min(t.find(',', ti), t.size());
        const size_t ne = std::min(n.find(',', ni), n.size());
        if (!first) out += ", ";
        out += t.substr(ti, te - ti) + " " + (ni <= n.size() ? n.substr(ni, ne - ni) : "");
        first = false;
        ti = te + 1;
        ni = ne + 1;
    }
    return out + ")";
}

}  // namespace

}  // namespace ko_sim

using namespace ko_sim;

extern "C" const char* sim_describe_host(void) {
    static std::string out;
    out.clear();
    int count = 0;
    const sim_api_entry* table = sim_api_table(&count);
    out += "## REAPER's functions (" + std::to_string(count) + ")\n\n";
    out += "| function | what the test host does where REAPER leaves a choice |\n|---|---|\n";
    for (int i = 0; i < count; ++i) {
        const char* def = table[i].def;
        const char* types = def + std::strlen(def) + 1;
        const char* names = types + std::strlen(types) + 1;
        const char* help = names + std::strlen(names) + 1;
        out += "| `" + prototype(table[i].name, def) + "` | " + help + " |\n";
    }
    out += "\n## Parameters\n\n";
    out +=
        "Reading an unknown parameter gives 0; setting one, or a read-only one, returns false and changes "
        "nothing. A value outside the range it is kept within is brought to the nearer end; a whole number "
        "is cut to its integer part; a value that is not finite is kept as given (0 for a whole number). A "
        "number above 0 takes only finite values above 0: for 0, a value below 0 or one not finite, the setter "
        "returns false and the value stays as it was.\n";
    describe_params(out, "Items: `GetMediaItemInfo_Value`, `SetMediaItemInfo_Value`", k_item_params, ITEM_PARAM_COUNT);
    describe_params(out, "Takes: `GetMediaItemTakeInfo_Value`, `SetMediaItemTakeInfo_Value`", k_take_params,
                    TAKE_PARAM_COUNT);
    describe_params(out, "Tracks: `GetMediaTrackInfo_Value`, `SetMediaTrackInfo_Value`", k_track_params,
                    TRACK_PARAM_COUNT);
    out +=
        "\nTexts (`GetSet..._String`): items `P_NOTES`, `GUID`, `P_EXT:name`; takes `P_NAME`, `GUID`, "
        "`P_EXT:name`; tracks `P_NAME`, `P_ICON`, `GUID`, `P_EXT:name`.\n";
    return out.c_str();
}
