#include "dialogs/options/shortcut_page.h"

#include "dialogs/dialog_helpers.h"
#include "dialogs/options/key_capture.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/shell/theme.h"
#include "mainwindow/main_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int keyColumn = 1;
constexpr int shortcutRole = Qt::UserRole + 100;

KxOrvShortcut* shortcutOf(const QStandardItem* item)
{
    return static_cast<KxOrvShortcut*>(item->data(shortcutRole).value<void*>());
}

bool endsEditing(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

QWidget* KxOrvShortcutItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setReadOnly(true);
    editor->setContextMenuPolicy(Qt::PreventContextMenu);
    return editor;
}

bool KxOrvShortcutItemDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // No mnemonic of the dialog may take the key.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (!endsEditing(keyEvent->key())) {
            auto* lineEdit = static_cast<QLineEdit*>(editor);
            lineEdit->setText(capturedKeyText(keyEvent->key(), keyEvent->modifiers()));
            emit commitData(lineEdit);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void KxOrvShortcutItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor color =
        KDrawHelpFunc::getColorFromTheme(option->widget, QStringLiteral("common"), QStringLiteral("text"));
    option->palette.setColor(QPalette::Text, color);
    option->palette.setColor(QPalette::HighlightedText, color);
}

KxOrvShortcutWidget::KxOrvShortcutWidget(QWidget* parent)
    : KxOrvOptionPage(parent)
    , m_shortcuts(mainWindow()->cmdMgr()->shortcutMgr())
    , m_model(new QStandardItemModel(this))
{
    m_model->setHorizontalHeaderLabels({orvTr("Shortcut Description", "TxORV_SHORTCUT_DESCTIPTION"),
                                        orvTr("Keyboard Shortcut", "TxORV_KEYBOARD_SHORTCUT")});
    for (int i = 0; i < m_shortcuts->count(); ++i) {
        if (KxOrvShortcut* shortcut = m_shortcuts->shortcutAt(i); shortcut->command()->id() != cmdViewApplication)
            addRow(shortcut);
    }
    connect(m_model, &QStandardItemModel::itemChanged, this, &KxOrvShortcutWidget::onItemChanged);

    auto* delegate = new KxOrvShortcutItemDelegate(this);
    connect(delegate, &QStyledItemDelegate::closeEditor, this, &KxOrvShortcutWidget::showAcceptedKeys);

    auto* table = new QTableView(this);
    table->setModel(m_model);
    table->setItemDelegate(delegate);
    // The delegate keeps the text colour of the skin in a selected cell.
    if (!KDrawHelpFunc::isDarkSkin())
        usePaleSelection(table);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
}

void KxOrvShortcutWidget::addRow(KxOrvShortcut* shortcut)
{
    const QString text = shortcut->command()->text();
    auto* description = new QStandardItem(text.section('(', 0, 0).section(' ', 0, 0).trimmed());
    description->setToolTip(plainToolTip(text));
    description->setEditable(false);
    description->setSelectable(false);

    auto* key = new QStandardItem(acceptedText(shortcut));
    key->setData(QVariant::fromValue<void*>(shortcut), shortcutRole);
    m_model->appendRow({description, key});
}

/// Replaces a bare prefix that editing has left in a cell.
void KxOrvShortcutWidget::showAcceptedKeys()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* item = m_model->item(row, keyColumn);
        item->setText(acceptedText(shortcutOf(item)));
    }
}

/// The key that the shortcut will have once the page is saved.
QKeySequence KxOrvShortcutWidget::acceptedKey(KxOrvShortcut* shortcut) const
{
    return m_pending.contains(shortcut) ? KxOrvShortcut::parseKey(m_pending[shortcut]) : shortcut->key();
}

QString KxOrvShortcutWidget::acceptedText(KxOrvShortcut* shortcut) const
{
    const QKeySequence key = acceptedKey(shortcut);
    return key.isEmpty() ? KxOrvShortcut::noKeyText : m_pending.value(shortcut, key.toString(QKeySequence::NativeText));
}

bool KxOrvShortcutWidget::isAvailable(const QKeySequence& key, const KxOrvShortcut* shortcut) const
{
    const int id = shortcut->command()->id();
    if ((key == QKeySequence(Qt::Key_Tab) && id != cmdIndent)
        || (key == QKeySequence(Qt::Key_Delete) && id != cmdClear))
        return false;

    for (int i = 0; i < m_shortcuts->count(); ++i) {
        if (KxOrvShortcut* other = m_shortcuts->shortcutAt(i); other != shortcut && acceptedKey(other) == key)
            return false;
    }
    return true;
}

void KxOrvShortcutWidget::onItemChanged(QStandardItem* item)
{
    KxOrvShortcut* shortcut = shortcutOf(item);
    const QKeySequence key = KxOrvShortcut::parseKey(item->text());
    const bool isIncomplete = key.isEmpty() && item->text() != KxOrvShortcut::noKeyText;
    if (!shortcut || isIncomplete || key == acceptedKey(shortcut))
        return;

    m_pending[shortcut] = isAvailable(key, shortcut) ? item->text() : KxOrvShortcut::noKeyText;
    item->setText(m_pending[shortcut]);
}

bool KxOrvShortcutWidget::isChanged() const
{
    return !m_pending.isEmpty();
}

void KxOrvShortcutWidget::save()
{
    for (auto entry = m_pending.cbegin(); entry != m_pending.cend(); ++entry)
        entry.key()->setUserKey(entry.value());
    m_pending.clear();
}

bool KxOrvShortcutWidget::isRaised() const
{
    return m_shortcuts->isRaised();
}

void KxOrvShortcutWidget::setRaised(bool raised)
{
    m_shortcuts->setRaised(raised);
}
