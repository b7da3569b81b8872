// Building blocks that several dialogs share.
#pragma once

#include <QComboBox>
#include <QDialogButtonBox>
#include <QIntValidator>
#include <QListView>

class QLabel;

/// Creates a child widget under the name by which inspection tools know it.
template <typename Widget>
Widget* createNamed(const char* spyName, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setProperty("qtspyName", QLatin1String(spyName));
    return widget;
}

/// The same for a combo box. Its list is a plain view, since the built-in one ignores the style sheets' item rules.
template <typename Combo = QComboBox>
Combo* createCombo(const char* spyName, QWidget* parent)
{
    auto* combo = createNamed<Combo>(spyName, parent);
    combo->setView(new QListView(combo));
    return combo;
}

/// An OK and a Cancel button that lead to the two slots of the dialog.
template <typename Dialog, typename AcceptSlot, typename RejectSlot>
QDialogButtonBox* createOkCancelBox(Dialog* dialog, AcceptSlot onAccept, RejectSlot onReject,
                                    Qt::Orientation orientation = Qt::Horizontal)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, orientation, dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, onAccept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, onReject);
    return box;
}

/// A label whose mnemonic leads to the buddy.
QLabel* createBuddyLabel(const QString& text, QWidget* buddy);
/// A wrapping label for text from a user or a script, which is never read as markup.
QLabel* createPlainLabel(QWidget* parent);

/// Shows the selection of a list or table as dark text on a pale ground, whatever the skin.
void usePaleSelection(QWidget* view);

/// Takes away the maximise button and fixes the dialog at its size hint.
void fixAtSizeHint(QWidget* dialog);
/// Fixes the dialog at that width, and as high as its wrapped texts need or the screen allows.
void fixWidthAndFitHeight(QWidget* dialog, int width, int minimumHeight = 0);

/// Refuses a number above the top at once; QIntValidator lets it be typed while it has no more digits than the top.
class KOrvBoundedIntValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;
    State validate(QString& input, int& position) const override;
};
