// The exception type published with the error codes. Nothing throws it: a
// failed check is a value (base/result.h); an operation's handler still
// takes it as it takes any other exception.
#pragma once

#include <exception>

#include "base/error_codes.h"
#include "base/export.h"

namespace ko_error {

// The class name is spelt as published: it is part of the exported interface.
class KO_EXPORT CommonExeption : public std::exception {
public:
    explicit CommonExeption(int code) noexcept : errorCode(code) {}
    ~CommonExeption() override;  // out of line: the type's vtable has one home, exported on every platform

    int errorCode;
};

}  // namespace ko_error
