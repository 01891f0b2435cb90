#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <string>
#include <string_view>

namespace orvanel {

// The core keeps 8-bit text as bytes; the windows show it in the system's 8-bit encoding, and
// bytes that are not valid in it as Latin-1 characters rather than replacement marks. Two byte
// strings may so show alike: the windows keep the bytes of what they show and never read them
// back from the text.
[[nodiscard]] inline QString FromLocal(std::string_view text) {
    const auto size = static_cast<qsizetype>(text.size());
    // Every system encoding reads ASCII as ASCII: most names need no decoder.
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return QString::fromLatin1(text.data(), size);
    QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
    QString shown = decoder.decode(QByteArrayView(text.data(), size));
    if (!decoder.hasError())
        return shown;
    return QString::fromLatin1(text.data(), size);
}

[[nodiscard]] inline std::string ToLocal(const QString& text) {
    QStringEncoder encoder(QStringConverter::System);
    QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

// Message texts break lines with a single CR.
[[nodiscard]] inline QString MessageBoxText(std::string_view text) {
    return FromLocal(text).replace(QChar('\r'), QChar('\n'));
}

} // namespace orvanel
