/*
 * Asks the Wayland compositor for its outputs in two round trips and turns the answers into
 * monitors. During the first, Announce binds the outputs and the xdg-output manager; during the
 * second, the listeners write the compositor's events into the Output records, from which
 * MonitorOf then makes monitors. One trip is not enough, as the binds are sent only while the
 * first is being answered. The listeners hold plain pointers to the records, so these must outlive
 * all dispatching. A trip that fails ends the whole read with an empty list.
 */
#include "platform/desktop/WaylandOutputs.h"

#include <poll.h>
#include <wayland-client.h>

#include "xdg-output-unstable-v1-client.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/process/ToolRunner.h"

namespace {

// The generated Wayland types are wl_proxy objects underneath, so one deleter serves them all. It
// frees the client's side only and sends no request; the compositor lets go of its side when the
// connection closes.
struct ProxyDeleter {
    template <typename Interface>
    void operator()(Interface* proxy) const
    {
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(proxy));
    }
};
template <typename Interface>
using Proxy = std::unique_ptr<Interface, ProxyDeleter>;

// What the compositor tells of one output.
struct Output {
    Proxy<wl_output> Handle;
    Proxy<zxdg_output_v1> Logical;
    std::string Name;
    std::string LogicalName;  // xdg-output's, for compositors whose wl_output is older than version 4
    int Left = 0;
    int Top = 0;
    bool Turned = false;  // by 90 or 270 degrees, so that the mode's sides swap
    int ModeWidth = 0;
    int ModeHeight = 0;
    int Scale = 1;
    bool Placed = false;  // by xdg-output, in the layout's logical coordinates
    int LogicalLeft = 0;
    int LogicalTop = 0;
    int LogicalWidth = 0;
    int LogicalHeight = 0;
};

// The outputs and the compositor's xdg-output manager, where it has one; the outputs' addresses stay, as their
// listeners hold them.
struct Outputs {
    std::vector<std::unique_ptr<Output>> Found;
    Proxy<zxdg_output_manager_v1> Manager;
};

void Geometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t,
              const char*, const char*, std::int32_t transform)
{
    auto* output = static_cast<Output*>(data);
    output->Left = x;
    output->Top = y;
    // WL_OUTPUT_TRANSFORM_90, _270 and their flipped forms are the odd ones.
    output->Turned = transform % 2 == 1;
}

// The sides come as the hardware has them, before any turn; MonitorOf swaps them. Modes not in use
// are skipped, so both sides stay 0 where none is current.
void Mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t)
{
    auto* output = static_cast<Output*>(data);
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0)
        return;
    output->ModeWidth = width;
    output->ModeHeight = height;
}

void Scale(void* data, wl_output*, std::int32_t factor) { static_cast<Output*>(data)->Scale = factor; }

void Name(void* data, wl_output*, const char* name) { static_cast<Output*>(data)->Name = name; }

void Ignore(void*, wl_output*) {}

void IgnoreText(void*, wl_output*, const char*) {}

// The entries stand in the protocol's event order: geometry, mode, done, scale, name, description.
// libwayland aborts on an event whose entry is null, hence the empty handlers.
constexpr wl_output_listener outputListener{Geometry, Mode, Ignore, Scale, Name, IgnoreText};

void LogicalPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y)
{
    auto* output = static_cast<Output*>(data);
    output->LogicalLeft = x;
    output->LogicalTop = y;
    output->Placed = true;
}

void LogicalSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height)
{
    auto* output = static_cast<Output*>(data);
    output->LogicalWidth = width;
    output->LogicalHeight = height;
}

void LogicalName(void* data, zxdg_output_v1*, const char* name) { static_cast<Output*>(data)->LogicalName = name; }

void LogicalDone(void*, zxdg_output_v1*) {}

void LogicalDescription(void*, zxdg_output_v1*, const char*) {}

constexpr zxdg_output_v1_listener logicalListener{LogicalPosition, LogicalSize, LogicalDone, LogicalName,
                                                  LogicalDescription};

void Announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    auto* outputs = static_cast<Outputs*>(data);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto output = std::make_unique<Output>();
        // Asking for a higher version than the compositor offers is a protocol error, and one
        // above 4 could bring events that outputListener has no entry for. A compositor at version
        // 3 is bound at 3 and sends no name, which leaves LogicalName to serve.
        output->Handle.reset(
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 4u))));
        wl_output_add_listener(output->Handle.get(), &outputListener, output.get());
        outputs->Found.push_back(std::move(output));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        outputs->Manager.reset(static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, std::min(version, 3u))));
    }
}

void Withdraw(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registryListener{Announce, Withdraw};

void Answered(void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }

constexpr wl_callback_listener syncListener{Answered};

// wl_display_roundtrip within a tool's time limit, so that a compositor that does not answer cannot hold the
// program: whether the compositor answered everything asked before it.
bool Roundtrip(wl_display* display)
{
    bool answered = false;
    const Proxy<wl_callback> sync(wl_display_sync(display));
    wl_callback_add_listener(sync.get(), &syncListener, &answered);
    // One deadline for the whole wait, so that a stream of other events cannot prolong it.
    const auto deadline = std::chrono::steady_clock::now() + ToolTimeLimit;
    while (!answered) {
        // Fails while events are still queued: they are dispatched first, and the loop then looks
        // at `answered` again, as the sync's answer may have been among them.
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                return false;
            continue;
        }
        wl_display_flush(display);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd connection{wl_display_get_fd(display), POLLIN, 0};
        // The time left is checked first, as poll takes a negative timeout for no limit at all. A
        // prepared read must be either carried out or cancelled, so giving up cancels it.
        if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) <= 0) {
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return true;
}

// The place is in layout coordinates where xdg-output gave one, while the size is in pixels: a
// 3840x2160 mode turned by 90 degrees gives 2160x3840.
Monitor MonitorOf(const Output& output)
{
    Monitor monitor;
    monitor.Name = output.Name.empty() ? output.LogicalName : output.Name;
    monitor.Place.Left = output.Placed ? output.LogicalLeft : output.Left;
    monitor.Place.Top = output.Placed ? output.LogicalTop : output.Top;
    monitor.Place.Width = output.Turned ? output.ModeHeight : output.ModeWidth;
    monitor.Place.Height = output.Turned ? output.ModeWidth : output.ModeHeight;
    // Without a current mode, a logical size of 1920x1080 at scale 2 gives 3840x2160. Logical
    // sides are already turned, so they are not swapped. Where there is no logical size either,
    // the result is 0 and ReadWaylandOutputs drops the output.
    if (monitor.Place.Width <= 0 || monitor.Place.Height <= 0) {
        monitor.Place.Width = output.LogicalWidth * output.Scale;
        monitor.Place.Height = output.LogicalHeight * output.Scale;
    }
    monitor.WorkArea = {0, 0, monitor.Place.Width, monitor.Place.Height};
    if (output.Placed) {
        monitor.LayoutWidth = output.LogicalWidth;
        monitor.LayoutHeight = output.LogicalHeight;
    }
    return monitor;
}

}  // namespace

std::vector<Monitor> ReadWaylandOutputs()
{
    // Declared first and so destroyed last: the proxies below must be freed before the connection
    // closes.
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                                wl_display_disconnect);
    if (!display)
        return {};
    Outputs outputs;
    const Proxy<wl_registry> registry(wl_display_get_registry(display.get()));
    wl_registry_add_listener(registry.get(), &registryListener, &outputs);
    if (!Roundtrip(display.get()))
        return {};
    // Waits for the end of the first trip, since the manager may be announced after some of the
    // outputs.
    if (outputs.Manager)
        for (const std::unique_ptr<Output>& output : outputs.Found) {
            output->Logical.reset(zxdg_output_manager_v1_get_xdg_output(outputs.Manager.get(), output->Handle.get()));
            zxdg_output_v1_add_listener(output->Logical.get(), &logicalListener, output.get());
        }
    // The outputs describe themselves, and xdg-output describes them, in answer to the requests before.
    if (!Roundtrip(display.get()))
        return {};
    std::vector<Monitor> monitors;
    for (const std::unique_ptr<Output>& output : outputs.Found) {
        Monitor monitor = MonitorOf(*output);
        if (monitor.Place.Width <= 0 || monitor.Place.Height <= 0)
            continue;
        // Asked before the push, so the first output kept is the primary even where one without a
        // size came before it.
        monitor.Primary = monitors.empty();
        monitors.push_back(monitor);
    }
    return monitors;
}
