#pragma once
#include <stdexcept>
#include <string>

namespace zirvel {

// A server record whose value has the wrong type, or a required member that is missing; strict
// readers throw it and the operation that asked for the record fails with it.
class DataTypeError : public std::runtime_error {
public:
    explicit DataTypeError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

// A value of the right type that cannot be read, such as a date text that is no date.
class DataFormatError : public std::runtime_error {
public:
    explicit DataFormatError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

}  // namespace zirvel
