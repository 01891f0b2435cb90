#include "colormenu.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>

#include "base/failuremessage.h"
#include "base/ui/localtext.h"
#include "mainwindow/copyforms.h"

namespace orvanel {

namespace {

// An item's text as the menu shows it: '&' would mark a shortcut key and a tab would start the
// column beside the label.
QString ItemText(const std::string& text) {
    return FromLocal(text).replace('&', QStringLiteral("&&")).replace('\t', ' ');
}

// How many average characters of the text the menu shows beside a label: enough to tell the
// forms apart, and a menu as narrow as the window beside it.
constexpr int kPreviewCharacters = 20;

// The label, and beside it a preview of the text: its first line, cut to a width that keeps
// the menu narrow.
QString FormItemText(const CopyItem& form, const QFontMetrics& metrics, int previewCharacters) {
    const std::size_t lineEnd = form.text.find('\r');
    QString preview = FromLocal(form.text.substr(0, lineEnd));
    // A text of two lines shows its first.
    if (lineEnd != std::string::npos)
        preview += QStringLiteral(" …");
    preview =
        metrics.elidedText(preview, Qt::ElideRight, previewCharacters * metrics.averageCharWidth());
    return ItemText(form.label) + '\t' +
           preview.replace('&', QStringLiteral("&&")).replace('\t', ' ');
}

void CopyOnce(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(FromLocal(text));
}

} // namespace

void BuildColorMenu(QMenu& menu, const ColorMenuContext& context,
                    const std::vector<ColorMenuSection>& sections) {
    for (const ColorMenuSection& section : sections) {
        if (!menu.isEmpty() && !menu.actions().back()->isSeparator())
            menu.addSeparator();
        section(menu, context);
    }
    if (!menu.isEmpty() && menu.actions().back()->isSeparator())
        menu.removeAction(menu.actions().back());
}

void AddCopySection(QMenu& menu, const ColorMenuContext& context) {
    if (!context.entry) {
        menu.addAction(QStringLiteral("No Color to Copy"))->setEnabled(false);
        return;
    }
    std::vector<CopyItem> forms = CopyItems(context.table, *context.entry, context.settings.Look);
    const QFontMetrics metrics(menu.font());
    std::vector<QAction*> items;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        CopyItem& form = forms[i];
        if (i == kCopyButtonForms)
            menu.addSeparator();
        QAction* item = menu.addAction(FormItemText(form, metrics, kPreviewCharacters));
        items.push_back(item);
        // A note is the item's tooltip, off the menu's columns.
        if (!form.note.empty()) {
            item->setToolTip(FromLocal(form.note));
            menu.setToolTipsVisible(true);
        }
        QObject::connect(item, &QAction::triggered, item, [text = form.text] { CopyOnce(text); });
    }
    // Where the style or the font makes the menu wider than the window all the same (Windows'
    // own), the previews are cut shorter until it fits.
    const QWidget* window = menu.parentWidget() ? menu.parentWidget()->window() : nullptr;
    for (int characters = kPreviewCharacters - 1; window && characters >= kPreviewCharacters / 2 &&
                                                  menu.sizeHint().width() > window->width();
         --characters) {
        for (std::size_t i = 0; i < forms.size(); ++i)
            items[i]->setText(FormItemText(forms[i], metrics, characters));
    }
}

ColorMenuSection SwitchSection(std::vector<ColorMenuSwitch> switches, Platform& platform) {
    return [switches = std::move(switches), &platform](QMenu& menu,
                                                       const ColorMenuContext& context) {
        for (const ColorMenuSwitch& item : switches) {
            QAction* action = menu.addAction(item.label);
            action->setCheckable(true);
            action->setChecked(item.isOn());
            // The settings are copied: the menu may outlive the start-up sequence that set them.
            QObject::connect(action, &QAction::toggled, action,
                             [item, settings = context.settings, &platform](bool on) {
                                 if (!SetSwitch(settings, item.key, on)) {
                                     platform.ShowMessage({CannotWriteMessage(settings.IniPath)});
                                     return;
                                 }
                                 item.apply(on);
                             });
        }
    };
}

} // namespace orvanel
