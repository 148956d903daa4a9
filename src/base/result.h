// A failed check and the result of an operation's work, both plain values.
#pragma once

#include "base/error_codes.h"

namespace ko_base {

using ko_error::ko_errorCode;

// The code of a failed check, carried back to the operation's handler as a
// value: failing is as cheap as succeeding. A code of 0 is no failure.
struct failure {
    ko_errorCode code;
};
constexpr failure failed(ko_errorCode code) noexcept {
    return {code};
}
constexpr failure no_failure{};

// What the work of an operation hands back: its result, or the failure that
// ended it.
template <class R>
class result {
public:
    result(R value) noexcept : value_(value) {}              // NOLINT: a result is its value
    result(failure f) noexcept : value_{}, code_(f.code) {}  // NOLINT: or its failure
    bool ok() const noexcept { return code_ == 0; }
    R value() const noexcept { return value_; }
    int code() const noexcept { return static_cast<int>(code_); }
    failure error() const noexcept { return {code_}; }

private:
    R value_;
    ko_errorCode code_{};
};

}  // namespace ko_base

// Inside an operation's work: ends it with CODE when COND does not hold.
#define KO_REQUIRE(COND, CODE)                                   \
    do {                                                         \
        if (!(COND)) return ::ko_base::failed(::ko_error::CODE); \
    } while (false)

// Inside an operation's work: ends it with the failure a step reports.
#define KO_CHECK(STEP)                              \
    do {                                            \
        const ::ko_base::failure ko_step_ = (STEP); \
        if (ko_step_.code != 0) return ko_step_;    \
    } while (false)
