/*
 * Points the program's module file name into a temporary folder and creates or shows the main
 * window on request.
 */
#include "tests/support/HeadlessMainWindow.h"

#include "app/pulvane_c.h"
#include "platform/vcl/controls/Application.h"
#include "platform/win/ModuleFileName.h"

HeadlessMainWindow::HeadlessMainWindow() { StandInModuleFileName(programFolder_.PathOf("pulvane")); }

HeadlessMainWindow::~HeadlessMainWindow()
{
    StandInModuleFileName("");
    // Runs before the members go, so the process has left programFolder_ by the time that folder
    // is removed.
    std::filesystem::current_path(startFolder_);
}

void HeadlessMainWindow::CreateWindow() { Application->CreateForm(glowna); }

void HeadlessMainWindow::ShowWindow()
{
    CreateWindow();
    glowna->Show();
}

void HeadlessMainWindow::AddPicture(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    programFolder_.Write(name, bytes);
}
