#pragma once
#include <exception>
#include <string>
#include <utility>

// Text is UTF-8 throughout; the framework's string type is a plain std::string.
using AnsiString = std::string;

// The framework's error class: every failure the program reports is one of these.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    AnsiString Message;
};

// printf-style formatting into an AnsiString, for messages with parameters.
AnsiString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
