// The Minimap page of the options dialog. Saving it reaches every open code editor at once.
#pragma once

#include "dialogs/options/option_page.h"

class KxOrvMinimapMgr;
class QCheckBox;
class QComboBox;

class KxOrvMinimapWidget : public KxOrvOptionPage
{
    Q_OBJECT

public:
    explicit KxOrvMinimapWidget(QWidget* parent);

    bool isChanged() const override;
    void save() override;
    bool isRaised() const override;
    void setRaised(bool raised) override;

private:
    void fillCombos();
    void createLayout();
    bool isAppearanceChanged() const;

    KxOrvMinimapMgr* m_settings;
    QCheckBox* m_enabledBox;
    QComboBox* m_columnsCombo;
    QComboBox* m_scaleCombo;
    QComboBox* m_modeCombo;
};
