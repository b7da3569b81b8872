// The controls that Qt's widgets do not offer as they are.
#pragma once

#include <QAbstractSlider>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>

class FormComboBox final : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QString text READ currentText WRITE setText USER true)

public:
    explicit FormComboBox(QWidget* parent);

    QStringList items() const;
    /// Keeps the text in the line.
    void setItems(const QStringList& items);
    /// Also makes the item with that text the current one, from which the arrow keys go on.
    void setText(const QString& text);
};

/// Its outline lies over the list, along the middle of its outermost pixels, as the designer draws it: the style's
/// own frame lies under the list and between device pixels at a fractional scale, where the list covers it.
class FormListBox final : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QString value READ value WRITE setValue USER true)

public:
    FormListBox(Qt::Alignment alignment, QWidget* parent);

    QStringList items() const;
    void setItems(const QStringList& items);
    /// The selected item's text; a text that no item has selects none.
    QString value() const;
    void setValue(const QString& text);

private:
    class Outline;

    const Qt::Alignment m_alignment;
};

/// A group box that, when flat, shows only its title, whatever the style makes of flatness.
class FormFrame final : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Its tabs are as high as in the design, whatever the font, so that the pages keep their place and size.
class FormMultiPage final : public QTabWidget
{
    Q_OBJECT

public:
    FormMultiPage(int pageTop, QWidget* parent);
};

/// Draws its outline as the designer does, along the middle of its outermost pixels, which no scale loses.
class FormScrollBar final : public QScrollBar
{
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Two arrows that step a value which is not shown.
class FormSpinButton final : public QAbstractSlider
{
    Q_OBJECT

public:
    FormSpinButton(Qt::Orientation orientation, QWidget* parent);
};
