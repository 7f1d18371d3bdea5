#pragma once
#include <memory>

#include "platform/backend/HeadlessBackend.h"

// The application on a headless backend for as long as this lives; afterwards it has none, and makes its
// own again when it next needs one.
class HeadlessApplication {
public:
    HeadlessApplication();
    // A test's own kind of headless backend, one that watches what the program does.
    explicit HeadlessApplication(std::unique_ptr<backend::HeadlessBackend> backend);
    ~HeadlessApplication();
    HeadlessApplication(const HeadlessApplication&) = delete;
    HeadlessApplication& operator=(const HeadlessApplication&) = delete;

    backend::HeadlessBackend& Backend() const { return *backend_; }

private:
    backend::HeadlessBackend* backend_;
};
