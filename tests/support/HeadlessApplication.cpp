/*
 * Lends the application a headless backend, which the application then owns; the plain pointer is
 * taken before the move and serves the tests until the destructor.
 */
#include "tests/support/HeadlessApplication.h"

#include "platform/vcl/controls/Application.h"

HeadlessApplication::HeadlessApplication() : HeadlessApplication(std::make_unique<backend::HeadlessBackend>()) {}

HeadlessApplication::HeadlessApplication(std::unique_ptr<backend::HeadlessBackend> backend) : backend_(backend.get())
{
    Application->SetBackend(std::move(backend));
    Application->ExitCode = 0;
}

HeadlessApplication::~HeadlessApplication() { Application->SetBackend(nullptr); }
