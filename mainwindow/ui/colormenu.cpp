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

// The label, and beside it the aside: a preview of the text cut to a width the screen holds, or
// a note.
QString FormItemText(const CopyItem& form, const QFontMetrics& metrics) {
    QString text = ItemText(form.label);
    if (form.aside.empty())
        return text;
    QString aside = FromLocal(form.aside);
    if (form.label != form.text) {
        // A text of two lines shows its first.
        if (form.text.find('\r') != std::string::npos)
            aside += QStringLiteral(" …");
        aside = metrics.elidedText(aside, Qt::ElideRight, 40 * metrics.averageCharWidth());
    }
    return text + '\t' + aside.replace('&', QStringLiteral("&&")).replace('\t', ' ');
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
    for (std::size_t i = 0; i < forms.size(); ++i) {
        CopyItem& form = forms[i];
        if (i == kCopyButtonForms)
            menu.addSeparator();
        QAction* item = menu.addAction(FormItemText(form, metrics));
        QObject::connect(item, &QAction::triggered, item,
                         [text = std::move(form.text)] { CopyOnce(text); });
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
