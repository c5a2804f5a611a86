// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// Reports what went wrong and ends the benchmark; each benchmark has its own.
[[noreturn]] void fail(const std::string &message);

// The X display, told to report every top-level window that is created or
// mapped, with the Damage extension ready to report what is drawn on them.
class WatchedDisplay
{
public:
    WatchedDisplay()
        : m_connection(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        if (xcb_connection_has_error(connection()))
            fail("cannot open the X display");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection(), &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X display has no Damage extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection(),
            xcb_damage_query_version(connection(), XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));

        m_root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection(), m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection());
    }

    xcb_connection_t *connection() const { return m_connection.get(); }
    xcb_window_t root() const { return m_root; }
    // The response type of the Damage extension's reports.
    uint8_t damageEvent() const { return m_damageEvent; }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    uint8_t m_damageEvent = 0;
    xcb_window_t m_root = XCB_NONE;
};
