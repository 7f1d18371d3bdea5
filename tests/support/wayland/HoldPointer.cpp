// Gives the seat of the Wayland compositor named by WAYLAND_DISPLAY a pointer for as long as it runs. A
// headless compositor has no input devices, so its clients never get a pointer, and the clicks that a test
// sends through the compositor's own commands (swaymsg seat - cursor) reach no one. Prints "ready" once the
// pointer exists.
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "virtual-pointer-client.h"

namespace {

struct Globals {
    wl_seat* Seat = nullptr;
    zwlr_virtual_pointer_manager_v1* Pointers = nullptr;
};

void Announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->Seat == nullptr)
        globals->Seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->Pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void Withdraw(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registryListener{Announce, Withdraw};

}  // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "hold-pointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.Pointers == nullptr) {
        std::fprintf(stderr, "hold-pointer: the compositor offers no virtual pointers\n");
        return 1;
    }
    zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.Pointers, globals.Seat);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    // Until the compositor goes or the test ends this process.
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
