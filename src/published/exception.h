// The exception type published with the error codes, as it stands. Nothing
// throws it: a failed check is a value (base/result.h).
#pragma once

#include <exception>

#include "base/error_codes.h"
#include "base/export.h"

namespace ko_error {

class KO_EXPORT CommonExeption : public std::exception {
public:
    explicit CommonExeption(int code) noexcept : errorCode(code) {}
    ~CommonExeption() override;  // out of line: the type's vtable has one home, exported on every platform

    int errorCode;
};

}  // namespace ko_error
