#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace orvanel {

// The core keeps 8-bit text as bytes; the windows show it through the local 8-bit conversion.
[[nodiscard]] inline QString FromLocal(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline std::string ToLocal(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// Message texts break lines with a single CR.
[[nodiscard]] inline QString MessageBoxText(std::string_view text) {
    return FromLocal(text).replace(QChar('\r'), QChar('\n'));
}

} // namespace orvanel
