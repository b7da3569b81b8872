/*
 * Starts a private X server and a window manager as child processes, then talks to that server as
 * an ordinary X client over one xcb connection. The constructor's order matters: the server prints
 * its display number, the window manager starts on that display, and only then is the connection
 * opened. If either program fails, the constructor returns early with the connection still null,
 * which is what isReady() reports, so check that before any query. Queries send a request and wait
 * for its reply, and a missing reply becomes an empty value. Only isPingAnswered() reads the event
 * queue.
 */
#include "e2e/desktop.h"

#include <algorithm>

namespace {

// Both the server's screen and the size of a screenshot, which must agree.
constexpr QSize kScreenSize(1280, 900);

// xcb allocates replies with malloc, so they need free() and not delete.
template <class T>
using Reply = QScopedPointer<T, QScopedPointerPodDeleter>;

/// Starts a program that prints a line when it is ready, and answers that line.
QString startAndAwaitLine(ChildProcess& process, const QString& program, const QStringList& arguments)
{
    process.start(program, arguments);
    // The wait also ends when the process does, so a missing program fails at once instead of
    // after the full patience.
    if (!eventually([&] { return process.canReadLine() || !process.isRunning(); }) || !process.isRunning())
        qWarning() << program << "did not start:" << process.errorString() << process.readAllStandardError();
    // Without a line this is empty, which the callers take for failure.
    return QString::fromLatin1(process.readLine()).trimmed();
}

} // namespace

Desktop::Desktop()
{
    // Without -r, a key would repeat whenever a loaded machine is slow to release it.
    const QString screen = QStringLiteral("%1x%2x24").arg(kScreenSize.width()).arg(kScreenSize.height());
    // With -displayfd the server picks a free display number itself and prints it to descriptor 1,
    // its standard output. -noreset keeps it from resetting when its last client leaves.
    const QString number = startAndAwaitLine(
        m_server, "Xvfb",
        {"-displayfd", "1", "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp", "-noreset", "-r"});
    if (number.isEmpty())
        return;
    // Set before environment() is first called, as that passes it on as DISPLAY.
    m_display = ':' + number;

    m_windowManager.setProcessEnvironment(environment());
    const QStringList arguments{"--config-file", E2E_SOURCE_DIR "/openbox.xml", "--startup", "echo ready"};
    if (startAndAwaitLine(m_windowManager, "openbox", arguments).isEmpty())
        return;

    m_connection = xcb_connect(qPrintable(m_display), nullptr);
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Answers to pings are sent to the root window.
    const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
}

// The body runs before the members are destroyed, so the connection closes first; then the window
// manager ends, and the server last.
Desktop::~Desktop()
{
    xcb_disconnect(m_connection);
}

QProcessEnvironment Desktop::environment() const
{
    // It starts empty, not as a copy of this process's environment, so a variable that a program
    // needs must be listed here.
    QProcessEnvironment environment;
    for (const char* name : {"PATH", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "ASAN_OPTIONS",
                             "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        environment.insert(name, qEnvironmentVariable(name));
    }
    environment.insert("HOME", qEnvironmentVariable("XDG_DATA_HOME"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("DISPLAY", m_display);
    // Or D-Bus would start a daemon for this display, which stays.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The editor draws without OpenGL; Mesa's driver, loaded and unloaded for nothing, keeps a buffer past the end.
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    return environment;
}

std::optional<QString> Desktop::run(const QString& program, const QStringList& arguments) const
{
    ChildProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    // No value covers a failed start, a timeout and a nonzero exit code; a tool that prints
    // nothing still gives a value, an empty string.
    if (!tool.waitForFinished(kPatienceMs) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QVector<xcb_window_t> Desktop::windows() const
{
    const QByteArray list = property(m_root, "_NET_CLIENT_LIST_STACKING");
    const auto* first = reinterpret_cast<const xcb_window_t*>(list.constData());
    // The property is a packed array of 32-bit ids: 12 bytes make three windows, and a missing
    // property makes none.
    return {first, first + list.size() / sizeof(xcb_window_t)};
}

xcb_window_t Desktop::focusWindow() const
{
    const Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return reply ? reply->focus : XCB_NONE;
}

QString Desktop::title(xcb_window_t window) const
{
    return QString::fromUtf8(property(window, "_NET_WM_NAME"));
}

bool Desktop::isDialog(xcb_window_t window) const
{
    const QByteArray types = property(window, "_NET_WM_WINDOW_TYPE");
    const auto* first = reinterpret_cast<const xcb_atom_t*>(types.constData());
    const auto* last = first + types.size() / sizeof(xcb_atom_t);
    return std::find(first, last, atom("_NET_WM_WINDOW_TYPE_DIALOG")) != last;
}

QRect Desktop::geometry(xcb_window_t window) const
{
    const Reply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // A window's own position is relative to its parent, which is the frame once the window
    // manager has put one around it, so its corner is translated to the root.
    const Reply<xcb_translate_coordinates_reply_t> corner(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    return size && corner ? QRect(corner->dst_x, corner->dst_y, size->width, size->height) : QRect();
}

QImage Desktop::screenshot() const
{
    const auto request = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0, kScreenSize.width(),
                                       kScreenSize.height(), ~0u);
    const Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(m_connection, request, nullptr));
    if (!reply)
        return {};
    // The QImage only borrows the reply's bytes, which are freed on return; copy() gives the
    // result its own.
    return QImage(xcb_get_image_data(reply.data()), kScreenSize.width(), kScreenSize.height(), QImage::Format_RGB32)
        .copy();
}

void Desktop::ping(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("_NET_WM_PING");
    // The protocol has a timestamp here, which the program sends back unchanged. A counter serves
    // as well, and tells this ping's answer from a late one to an earlier ping.
    message.data.data32[1] = ++m_lastPing;
    message.data.data32[2] = window;
    xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // Nothing waits for a reply here, so without the flush the message could stay in xcb's buffer.
    xcb_flush(m_connection);
}

bool Desktop::isPingAnswered()
{
    constexpr quint8 kSentByClient = 0x80;
    // Polling never blocks, so callers must ask repeatedly. Events that are not the answer are
    // dropped.
    while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.data());
        // Events sent by a client have the top bit set: 33 becomes 161. The type is tested first,
        // as other events lay out their fields differently.
        if (event->response_type == (XCB_CLIENT_MESSAGE | kSentByClient)
            && message->data.data32[0] == atom("_NET_WM_PING") && message->data.data32[1] == m_lastPing) {
            return true;
        }
    }
    return false;
}

xcb_atom_t Desktop::atom(const QByteArray& name) const
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, false, name.size(), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

QByteArray Desktop::property(xcb_window_t window, const QByteArray& name) const
{
    // Counted in 32-bit units, so 4096 bytes; a longer value is cut there.
    constexpr quint32 kMaxWords = 1024;
    const auto request = xcb_get_property(m_connection, false, window, atom(name), XCB_ATOM_ANY, 0, kMaxWords);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.data())),
            xcb_get_property_value_length(reply.data())};
}
