// Faults this suite found in the extension and that are not fixed yet, and
// the count of calls, codes and faults a test reports.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ko_robust {

// Faults this suite found in the extension and that are not fixed yet. Each
// is still checked on every run and listed as KNOWN, without failing the
// run; once the extension is fixed, its entry goes and the check holds again.
struct KnownFault {
    const char* function;  // part of the function's name
    const char* context;   // part of the call's description: state, extra faults, withheld function
    const char* fault;     // part of what the check found
    const char* what;
};

// The known fault a check's finding on a call is, or null.
const KnownFault* known_fault(const std::string& function, const std::string& what, const std::string& fault);

// How many faults a test lists before it only counts them.
std::size_t shown();

struct Tally {
    long calls = 0, adapter_calls = 0, native_calls = 0, failed_calls = 0, faults = 0;
    std::map<int, long> codes;
    std::vector<std::string> first_faults;
    std::map<const KnownFault*, std::pair<long, std::string>> known;  // count and first call
    void add(const Tally& other);
    std::string summary() const;
};

// Prints the tally and the known faults it saw; every other fault fails the test.
void report(const std::string& title, const Tally& tally);

}  // namespace ko_robust
