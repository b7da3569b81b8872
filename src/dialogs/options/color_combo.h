// A combo box of colours: "Auto", "Default", sixteen named ones and at most one "Custom" colour.
#pragma once

#include <QComboBox>

class KOrvColorCombo : public QComboBox
{
    Q_OBJECT

public:
    /// No colour is current at first.
    explicit KOrvColorCombo(QWidget* parent);

    /// What the items "Auto" and "Default" stand for.
    void setSchemeColors(const QColor& autoColor, const QColor& defaultColor);

    /// Invalid while no item is current.
    QColor currentColor() const;
    /// Makes the first item of that colour current; a colour that no item has becomes the custom one.
    void selectColor(const QColor& color);
    /// Lets the user pick a colour, starting from the fallback while none is current.
    void pickCustomColor(const QColor& fallback);

private:
    void setItemColor(int index, const QColor& color);
};
