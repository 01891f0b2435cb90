#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

#include <utility>

namespace orvanel {

// A font of the layout: family, points and weight as the windows name them. The stand-in fonts
// (LoadStandInFonts) resolve it once they are loaded.
[[nodiscard]] inline QFont LayoutFont(const char* family, double points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Creates a control in its parent at its place (already in pixels) with its font.
template <typename Control, typename... Args>
Control* PlaceControl(QWidget* parent, QRect place, const QFont& font, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setGeometry(place);
    control->setFont(font);
    return control;
}

} // namespace orvanel
