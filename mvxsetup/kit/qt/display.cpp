// The kit's display on Qt: the connection, the measures and the exchange of events.

#include "mvxsetup/kit/display.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include <QApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QScreen>
#include <QTextLayout>

#include "mvxsetup/kit/application.h"
#include "mvxsetup/kit/qt/peer.h"
#include "platform/console.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::kit {
namespace {

// In pixels.
constexpr int control_padding = 14;  // what a one-line control adds to the height of its text
constexpr int cell_spacing = 1;

/// Qt answers a missing screen with a page of advice about plug-ins, and aborts. It cannot be
/// unwound from there, and nothing is open yet that would need it.
void report_start_up(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*text*/) {
    if (type == QtFatalMsg) {
        platform::console_write_error(platform::concat(
            QCoreApplication::applicationName().toStdString(),
            ": cannot open a display. Start it from a desktop, or set DISPLAY.\n"));
        std::_Exit(platform::exit_failure);
    }
}

Metrics measure_cells() {
    const QFontMetrics font(QApplication::font());
    return {.cell_width = font.horizontalAdvance('0'),
            .cell_height = font.height() + control_padding + 2 * cell_spacing,
            .space_above = cell_spacing,
            .space_below = cell_spacing};
}

}  // namespace

/// Qt sees no argument but the program's name: the command line is the program's alone.
struct Display::Connection {
    explicit Connection(std::string_view program) : name(platform::last_component(program)) {
        QCoreApplication::setApplicationName(to_qt(name));
        const QtMessageHandler usual = qInstallMessageHandler(report_start_up);
        qt.emplace(argument_count, arguments.data());
        qInstallMessageHandler(usual);
        std::setlocale(LC_NUMERIC, "C");  // Qt has taken over the user's locale
    }

    std::string name;
    int argument_count = 1;
    std::array<char*, 2> arguments{name.data(), nullptr};
    std::optional<QApplication> qt;
    QPointer<QWidget> front;
};

Display::Display(std::string_view program)
    : connection_(std::make_unique<Connection>(program)), metrics_(measure_cells()) {}

Display::~Display() = default;

Region Display::to_pixels(const Region& region) const {
    if (region.unit == Unit::pixels) {
        return region;
    }
    const int parts = region.unit == Unit::tenths ? tenths_per_cell : 1;
    const auto x = [&](int measure) { return measure * metrics_.cell_width / parts; };
    const auto y = [&](int measure) { return measure * metrics_.cell_height / parts; };
    // Edges are rounded, not sizes, so that objects that line up in cells do so in pixels.
    return {x(region.left), y(region.top), x(region.left + region.width) - x(region.left),
            y(region.top + region.height) - y(region.top), Unit::pixels};
}

Region Display::screen() const {
    const std::vector<Window*>& windows = window_manager().windows();
    const QWidget* const front = windows.empty() ? nullptr : widget_of(*windows.front());
    const QScreen* const shown = front != nullptr ? front->screen() : QApplication::primaryScreen();
    const QRect room = shown->availableGeometry();
    return {room.left(), room.top(), room.width(), room.height(), Unit::pixels};
}

int Display::text_width(std::string_view text, int font_number) const {
    const QFont font = fonts.at(font_number) == Font::fixed_pitch
                           ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                           : QApplication::font();
    return QFontMetrics(font).horizontalAdvance(to_qt(text));
}

int Display::wrapped_lines(std::string_view text, int width) const {
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(to_wrapping(text), QApplication::font());
    layout.setTextOption(wrapping);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
    }
    layout.endLayout();
    return std::max(1, layout.lineCount());
}

void Display::exchange() {
    const std::vector<Window*>& windows = window_manager().windows();
    for (std::size_t depth = windows.size(); depth > 0; --depth) {
        synchronise(*windows[depth - 1], depth < windows.size() ? windows[depth] : nullptr);
    }
    QWidget* const front = windows.empty() ? nullptr : widget_of(*windows.front());
    if (front != nullptr && front != connection_->front && front->windowType() != Qt::Popup) {
        connection_->front = front;
        front->raise();
        front->activateWindow();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Display::wait() {
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) {
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (busy) {
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    }
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace mvx::kit
