// Gives the seat of the Wayland compositor named by WAYLAND_DISPLAY a pointer and a keyboard for as long as it
// runs. A headless compositor has no input devices, so its clients never get a pointer, and the clicks that a
// test sends through the compositor's own commands (swaymsg seat - cursor) reach no one; nor do they ever get
// the keyboard focus, which a window needs before it may open a popup such as a tooltip. Prints "ready" once
// both exist. Then each line "scroll N" on standard input turns the pointer's wheel by N steps where the
// pointer is (positive steps towards the user), as a mouse's wheel does, and prints "scrolled N" once the
// compositor has taken the steps, and so sent them on to the window under the pointer.
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "virtual-keyboard-client.h"
#include "virtual-pointer-client.h"

namespace {

struct Globals {
    wl_seat* Seat = nullptr;
    zwlr_virtual_pointer_manager_v1* Pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* Keyboards = nullptr;
};

void Announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->Seat == nullptr)
        globals->Seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->Pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->Keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void Withdraw(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registryListener{Announce, Withdraw};

// A keyboard must come with its keymap; the compositor compiles this one from the system's XKB data.
constexpr std::string_view keymap = "xkb_keymap {\n"
                                    "  xkb_keycodes { include \"evdev\" };\n"
                                    "  xkb_types { include \"complete\" };\n"
                                    "  xkb_compat { include \"complete\" };\n"
                                    "  xkb_symbols { include \"pc+us\" };\n"
                                    "};\n";
constexpr std::uint32_t xkbKeymapFormat = 1;  // WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1

// Whether the keyboard was given its keymap (with the terminating zero the format asks for).
bool GiveKeymap(zwp_virtual_keyboard_v1* keyboard)
{
    const int file = memfd_create("keymap", MFD_CLOEXEC);
    if (file < 0 || write(file, keymap.data(), keymap.size() + 1) != static_cast<ssize_t>(keymap.size() + 1))
        return false;
    zwp_virtual_keyboard_v1_keymap(keyboard, xkbKeymapFormat, file, static_cast<std::uint32_t>(keymap.size() + 1));
    close(file);
    return true;
}

// One step of a wheel, in the units of the pointer's axis (as libinput reports a mouse's).
constexpr int stepLength = 15;

// Turns the wheel by the steps of each whole "scroll N" line that has come; false when the compositor has gone.
bool Scroll(wl_display* display, zwlr_virtual_pointer_v1* pointer, std::string& lines)
{
    for (std::size_t end; (end = lines.find('\n')) != std::string::npos; lines.erase(0, end + 1)) {
        const std::string line = lines.substr(0, end);
        if (!line.starts_with("scroll "))
            continue;
        const int steps = std::atoi(line.c_str() + 7);
        zwlr_virtual_pointer_v1_axis_source(pointer, 0);  // a wheel
        zwlr_virtual_pointer_v1_axis_discrete(pointer, 0, 0, wl_fixed_from_int(steps * stepLength), steps);
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) == -1)
            return false;
        std::printf("scrolled %d\n", steps);
        std::fflush(stdout);
    }
    return true;
}

}  // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "hold-input: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.Pointers == nullptr || globals.Keyboards == nullptr || globals.Seat == nullptr) {
        std::fprintf(stderr, "hold-input: the compositor offers no virtual pointers or keyboards\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.Pointers, globals.Seat);
    if (!GiveKeymap(zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.Keyboards, globals.Seat))) {
        std::perror("hold-input: the keymap");
        return 1;
    }
    if (wl_display_roundtrip(display) == -1) {
        std::fprintf(stderr, "hold-input: the compositor refused the devices\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // Until the compositor goes or the test ends this process; standard input until it ends.
    pollfd watched[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    std::string lines;
    while (wl_display_flush(display) != -1 && poll(watched, 2, -1) != -1) {
        if (watched[0].revents != 0 && wl_display_dispatch(display) == -1)
            break;
        if (watched[1].revents != 0) {
            char buffer[256];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
                watched[1].fd = -1;
            else if (!Scroll(display, pointer, lines.append(buffer, static_cast<std::size_t>(got))))
                break;
        }
    }
    return 0;
}
