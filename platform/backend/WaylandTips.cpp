#include "platform/backend/WaylandTips.h"

#include "platform/base/FileDescriptor.h"
#include "platform/base/SysUtils.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "xdg-shell-client.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace backend {
namespace {

[[noreturn]] void CannotShow(const std::string& why) { throw Exception("Cannot show the tip: " + why); }

// A buffer of the compositor's holding a copy of the picture's pixels (0x00RRGGBB, as XRGB8888 is laid out).
wl_buffer* SharedCopy(wl_shm* memory, Frame picture)
{
    const std::int32_t stride = picture.Width * 4;
    const std::size_t size = static_cast<std::size_t>(stride) * picture.Height;
    const FileDescriptor file(memfd_create("pulvane-tip", MFD_CLOEXEC));
    if (!file.IsOpen() || ftruncate(file.Get(), static_cast<off_t>(size)) != 0)
        CannotShow(std::strerror(errno));
    void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.Get(), 0);
    if (pixels == MAP_FAILED)
        CannotShow(std::strerror(errno));
    std::memcpy(pixels, picture.Pixels, size);
    munmap(pixels, size);
    // The pool takes a duplicate of the descriptor, and the buffer keeps the pool's memory.
    wl_shm_pool* pool = wl_shm_create_pool(memory, file.Get(), static_cast<std::int32_t>(size));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, picture.Width, picture.Height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    return buffer;
}

}  // namespace

struct WaylandTips::Globals {
    wl_display* Display = nullptr;
    xdg_surface* Parent = nullptr;  // the window's, kept by SDL
    wl_compositor* Compositor = nullptr;
    wl_shm* Memory = nullptr;
    xdg_wm_base* Shell = nullptr;

    Globals(wl_display* display, xdg_surface* parent) : Display(display), Parent(parent) {}
    ~Globals()
    {
        if (Shell)
            xdg_wm_base_destroy(Shell);
        if (Memory)
            wl_shm_destroy(Memory);
        if (Compositor)
            wl_compositor_destroy(Compositor);
        wl_display_flush(Display);
    }
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    // Binds the globals on a queue of their own, so that SDL's events are not read here, then hands them to
    // the connection's main queue, which SDL's event loop reads: the compositor's pings are answered there.
    // Whether the connection held.
    bool Bind()
    {
        wl_event_queue* queue = wl_display_create_queue(Display);
        auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(Display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), queue);
        wl_registry* registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &registryListener, this);
        // The first round trip brings the announcements, the second whatever the bound globals send at once.
        const bool held =
            wl_display_roundtrip_queue(Display, queue) != -1 && wl_display_roundtrip_queue(Display, queue) != -1;
        if (Shell)
            xdg_wm_base_add_listener(Shell, &shellListener, nullptr);
        for (void* global : {static_cast<void*>(Compositor), static_cast<void*>(Memory), static_cast<void*>(Shell)})
            if (global)
                wl_proxy_set_queue(static_cast<wl_proxy*>(global), nullptr);
        wl_registry_destroy(registry);
        wl_proxy_wrapper_destroy(display);
        wl_event_queue_destroy(queue);
        return held;
    }

    static void Announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
    {
        Globals& globals = *static_cast<Globals*>(data);
        const std::string_view offered(interface);
        const auto bind = [&](const wl_interface& wanted) { return wl_registry_bind(registry, name, &wanted, 1); };
        if (offered == wl_compositor_interface.name && !globals.Compositor)
            globals.Compositor = static_cast<wl_compositor*>(bind(wl_compositor_interface));
        else if (offered == wl_shm_interface.name && !globals.Memory)
            globals.Memory = static_cast<wl_shm*>(bind(wl_shm_interface));
        else if (offered == xdg_wm_base_interface.name && !globals.Shell)
            globals.Shell = static_cast<xdg_wm_base*>(bind(xdg_wm_base_interface));
    }
    static void Withdraw(void*, wl_registry*, std::uint32_t) {}
    static void Ping(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }

    static constexpr wl_registry_listener registryListener{Announce, Withdraw};
    static constexpr xdg_wm_base_listener shellListener{Ping};
};

// A popup showing one picture. Its surface is mapped when the compositor has placed it: the first configure
// is answered with the picture.
struct WaylandTips::Tip {
    wl_buffer* Picture;
    int Width;
    int Height;
    wl_surface* Surface;
    xdg_surface* Role;
    xdg_popup* Popup = nullptr;

    Tip(const Globals& globals, wl_buffer* picture, int width, int height)
        : Picture(picture), Width(width), Height(height), Surface(wl_compositor_create_surface(globals.Compositor)),
          Role(xdg_wm_base_get_xdg_surface(globals.Shell, Surface))
    {
        // A tip takes no input: the pointer stays with the window under it.
        wl_region* nowhere = wl_compositor_create_region(globals.Compositor);
        wl_surface_set_input_region(Surface, nowhere);
        wl_region_destroy(nowhere);
        xdg_surface_add_listener(Role, &roleListener, this);
    }
    ~Tip()
    {
        if (Popup)
            xdg_popup_destroy(Popup);
        xdg_surface_destroy(Role);
        wl_surface_destroy(Surface);
        wl_buffer_destroy(Picture);
    }
    Tip(const Tip&) = delete;
    Tip& operator=(const Tip&) = delete;

    static void Configure(void* data, xdg_surface* role, std::uint32_t serial)
    {
        const Tip& tip = *static_cast<Tip*>(data);
        xdg_surface_ack_configure(role, serial);
        wl_surface_attach(tip.Surface, tip.Picture, 0, 0);
        wl_surface_damage(tip.Surface, 0, 0, tip.Width, tip.Height);
        wl_surface_commit(tip.Surface);
    }
    // The compositor's choice of place, and its taking the popup away, change nothing here: the tip stays
    // until it is hidden.
    static void Placed(void*, xdg_popup*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
    static void Dismissed(void*, xdg_popup*) {}
    static void Repositioned(void*, xdg_popup*, std::uint32_t) {}

    static constexpr xdg_surface_listener roleListener{Configure};
    static constexpr xdg_popup_listener popupListener{Placed, Dismissed, Repositioned};
};

WaylandTips::WaylandTips(SDL_Window* window) : window_(window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND ||
        info.info.wl.xdg_surface == nullptr)
        CannotShow("the window is not an xdg-shell window of Wayland");
    globals_ = std::make_unique<Globals>(info.info.wl.display, info.info.wl.xdg_surface);
    if (!globals_->Bind())
        CannotShow("the connection to the compositor is lost");
    if (!globals_->Compositor || !globals_->Memory || !globals_->Shell)
        CannotShow("the compositor offers no popups");
}

WaylandTips::~WaylandTips() { Hide(); }

void WaylandTips::Show(int x, int y, Frame picture)
{
    Hide();
    tip_ = std::make_unique<Tip>(*globals_, SharedCopy(globals_->Memory, picture), picture.Width, picture.Height);
    // Placed at (x, y) of the window, which the anchor's rectangle covers; a tip that would stick out of the
    // output slides back, as it is kept on the screen on X11.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    xdg_positioner* place = xdg_wm_base_create_positioner(globals_->Shell);
    xdg_positioner_set_size(place, picture.Width, picture.Height);
    xdg_positioner_set_anchor_rect(place, 0, 0, std::max(1, width), std::max(1, height));
    xdg_positioner_set_anchor(place, XDG_POSITIONER_ANCHOR_TOP_LEFT);
    xdg_positioner_set_gravity(place, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
    xdg_positioner_set_offset(place, x, y);
    xdg_positioner_set_constraint_adjustment(place, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X |
                                                        XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
    tip_->Popup = xdg_surface_get_popup(tip_->Role, globals_->Parent, place);
    xdg_positioner_destroy(place);
    xdg_popup_add_listener(tip_->Popup, &Tip::popupListener, nullptr);
    // The first commit, without a picture, asks the compositor to place the popup.
    wl_surface_commit(tip_->Surface);
    wl_display_flush(globals_->Display);
}

void WaylandTips::Hide()
{
    if (!tip_)
        return;
    tip_.reset();
    wl_display_flush(globals_->Display);
}

}  // namespace backend
