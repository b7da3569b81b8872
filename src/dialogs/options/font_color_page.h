// The Font And Color page of the options dialog. It edits a copy of the font settings, which replaces the real ones
// only when the page is saved.
#pragma once

#include "dialogs/options/option_page.h"
#include "framework/settings/font_manager.h"

class KOrvColorCombo;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class KxOrvFontColorWidget : public KxOrvOptionPage
{
    Q_OBJECT

public:
    explicit KxOrvFontColorWidget(QWidget* parent);

    /// Loads the controls, which does not count as a change.
    void reset();

    bool isChanged() const override;
    void save() override;
    bool isRaised() const override;
    void setRaised(bool raised) override;

private slots:
    void onDisplaySettingComboCurrentIndexChanged(int index);
    void onFontFamilyComboCurrentIndexChanged(int index);
    void onFontSizeComboCurrentIndexChanged(int index);
    void onFgComboCurrentIndexChanged();
    void onBgComboCurrentIndexChanged();
    void onBoldStateChanged(int state);
    void onListItemChanged();
    void onDefaultBtnClicked();
    void onCustomFgBtnClicked();
    void onCustomBgBtnClicked();

private:
    void setUpFontControls();
    void setUpFormatControls();
    void connectControls();
    void createLayout();
    QLayout* createFormatColumn();

    void setFontAttribute(const QString& name, const QString& value);
    void noteEdit();
    void updateSample();
    KxOrvTextFormatEntry* currentEntry();

    KxOrvFontMgr* m_settings;
    KxOrvFontMgr m_workingCopy;
    KxOrvFontDisplay* m_display; ///< of the working copy
    bool m_changed = false;

    QComboBox* m_displayCombo;
    QPushButton* m_defaultButton;
    QComboBox* m_familyCombo;
    QComboBox* m_sizeCombo;
    QListWidget* m_itemList;
    KOrvColorCombo* m_foregroundCombo;
    QPushButton* m_customForegroundButton;
    KOrvColorCombo* m_backgroundCombo;
    QPushButton* m_customBackgroundButton;
    QCheckBox* m_boldBox;
    QLabel* m_sample;
};
