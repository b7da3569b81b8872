#include "dialogs/options/font_color_page.h"

#include "dialogs/dialog_helpers.h"
#include "dialogs/options/color_combo.h"
#include "editor/code_editor.h"
#include "framework/commands/command_manager.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/shell/application.h"
#include "host/shell/font_infos.h"
#include "mainwindow/main_window.h"
#include "toolwindows/immediate/command_widget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int comboHeight = 30;
constexpr int sideColumnWidth = 77;

QStringList installedFamilies()
{
    QStringList families;
    if (KxApplication* application = KxApplication::instance()) {
        const KFontInfos* fonts = application->getFontInfos();
        for (int i = 0; i < fonts->GetItemCount(); ++i)
            families.append(fonts->GetItem(i)->GetFontName());
    }
    return families;
}

/// A label above a control, with an optional button beside the control.
QLayout* labelled(const KOrvText& text, QWidget* control, QWidget* button = nullptr)
{
    auto* row = new QHBoxLayout;
    row->addWidget(control, 1);
    if (button)
        row->addWidget(button);

    auto* column = new QVBoxLayout;
    column->addWidget(createBuddyLabel(text.translated(), control));
    column->addLayout(row);
    return column;
}

/// Selects the item even when it is current already, so that the combo's slot always runs.
void reselect(QComboBox* combo, int index)
{
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(index);
}

void showColors(KOrvColorCombo* combo, const KxOrvTextFormatEntry::Colors& colors)
{
    const QColor color = colors.effectiveColor();
    combo->setSchemeColors(colors.autoColor, colors.defaultColor);
    combo->selectColor(color.isValid() ? color : Qt::black);
}

} // namespace

KxOrvFontColorWidget::KxOrvFontColorWidget(QWidget* parent)
    : KxOrvOptionPage(parent)
    , m_settings(mainWindow()->cmdMgr()->fontMgr())
    , m_workingCopy(*m_settings)
    , m_display(m_workingCopy.textEditorDisplay())
    , m_displayCombo(createCombo("DisplaySettingCombo", this))
    , m_defaultButton(createNamed<QPushButton>("DefaultBtn", this))
    , m_familyCombo(createCombo("FontFamilyCombo", this))
    , m_sizeCombo(createCombo("FontSizeCombo", this))
    , m_itemList(createNamed<QListWidget>("DisplayItemLstWgt", this))
    , m_foregroundCombo(createCombo<KOrvColorCombo>("ForegroudCombo", this))
    , m_customForegroundButton(createNamed<QPushButton>("CustomFgBtn", this))
    , m_backgroundCombo(createCombo<KOrvColorCombo>("BackgroundCombo", this))
    , m_customBackgroundButton(createNamed<QPushButton>("CustomBgBtn", this))
    , m_boldBox(createNamed<QCheckBox>("BoldCkBox", this))
    , m_sample(createNamed<QLabel>("SampleLabel", this))
{
    setUpFontControls();
    setUpFormatControls();
    createLayout();
    connectControls();
}

void KxOrvFontColorWidget::setUpFontControls()
{
    m_displayCombo->addItem(orvTr("Text Editor", "TxORV_FONT_TEXT_EDITOR"), KxOrvFontMgr::textEditorName);
    m_defaultButton->setText(orvTr("Use Default", "TxORV_FONT_USE_DEFAULT"));
    m_defaultButton->setMinimumWidth(dp(sideColumnWidth));
    m_familyCombo->addItems(installedFamilies());
    m_familyCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    for (int size = KxOrvFontDisplay::minimumPointSize; size <= KxOrvFontDisplay::maximumPointSize; ++size)
        m_sizeCombo->addItem(QString::number(size));
    m_sizeCombo->setFixedWidth(dp(sideColumnWidth));
    m_sizeCombo->setEditable(true);
    m_sizeCombo->setInsertPolicy(QComboBox::NoInsert);
    m_sizeCombo->setCompleter(nullptr);
    m_sizeCombo->setValidator(
        new KOrvBoundedIntValidator(KxOrvFontDisplay::minimumPointSize, KxOrvFontDisplay::maximumPointSize, this));
    m_sizeCombo->setMaxVisibleItems(m_sizeCombo->count());
}

void KxOrvFontColorWidget::setUpFormatControls()
{
    for (int type = 0; type < formatTypeCount; ++type)
        m_itemList->addItem(KxOrvTextFormatScheme::displayName(type));
    usePaleSelection(m_itemList);

    for (QPushButton* button : {m_customForegroundButton, m_customBackgroundButton})
        button->setText(orvTr("Custom", "TxORV_FONT_CUSTOM"));
    m_boldBox->setText(orvTr("Bold", "TxORV_FONT_BOLD"));

    m_sample->setText(QStringLiteral("var value = \"Hello QaVel\";"));
    m_sample->setFixedHeight(dp(65));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setWordWrap(true);
    setWidgetBackground(m_sample, Qt::white);
}

void KxOrvFontColorWidget::createLayout()
{
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setFixedHeight(dp(comboHeight));

    auto* fontRow = new QHBoxLayout;
    fontRow->addLayout(labelled({"Font Family", "TxORV_FONT_FONT_FAMILY"}, m_familyCombo), 1);
    fontRow->addLayout(labelled({"Font Size", "TxORV_FONT_FONT_SIZE"}, m_sizeCombo));

    // The shares are fixed, so that a larger sample does not move the controls.
    m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* formatRow = new QHBoxLayout;
    formatRow->addLayout(labelled({"Display Item", "TxORV_FONT_DISPLAY_ITEM"}, m_itemList), 2);
    formatRow->addLayout(createFormatColumn(), 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labelled({"Display Setting", "TxORV_FONT_DISPLAY_SETTING"}, m_displayCombo, m_defaultButton));
    layout->addSpacing(10);
    layout->addLayout(fontRow);
    layout->addSpacing(dp(10));
    layout->addLayout(formatRow);
}

QLayout* KxOrvFontColorWidget::createFormatColumn()
{
    auto* column = new QVBoxLayout;
    column->addLayout(
        labelled({"Item Foreground", "TxORV_FONT_ITEM_FOREGROUND"}, m_foregroundCombo, m_customForegroundButton));
    column->addSpacing(dp(14));
    column->addLayout(
        labelled({"Item Background", "TxORV_FONT_ITEM_BACKGROUND"}, m_backgroundCombo, m_customBackgroundButton));
    column->addSpacing(dp(13));
    column->addWidget(m_boldBox);
    column->addSpacing(dp(13));
    column->addStretch();
    column->addLayout(labelled({"Sample", "TxORV_FONT_SAMPLE"}, m_sample));
    return column;
}

void KxOrvFontColorWidget::connectControls()
{
    using Self = KxOrvFontColorWidget;
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_displayCombo, indexChanged, this, &Self::onDisplaySettingComboCurrentIndexChanged);
    connect(m_familyCombo, indexChanged, this, &Self::onFontFamilyComboCurrentIndexChanged);
    connect(m_sizeCombo, indexChanged, this, &Self::onFontSizeComboCurrentIndexChanged);
    connect(m_foregroundCombo, indexChanged, this, &Self::onFgComboCurrentIndexChanged);
    connect(m_backgroundCombo, indexChanged, this, &Self::onBgComboCurrentIndexChanged);
    connect(m_boldBox, &QCheckBox::stateChanged, this, &Self::onBoldStateChanged);
    connect(m_itemList, &QListWidget::currentItemChanged, this, &Self::onListItemChanged);
    connect(m_defaultButton, &QPushButton::clicked, this, &Self::onDefaultBtnClicked);
    connect(m_customForegroundButton, &QPushButton::clicked, this, &Self::onCustomFgBtnClicked);
    connect(m_customBackgroundButton, &QPushButton::clicked, this, &Self::onCustomBgBtnClicked);

    // A typed size counts as soon as it is complete, whichever way the user then leaves the dialog.
    connect(m_sizeCombo, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (const int index = m_sizeCombo->findText(text); index >= 0)
            m_sizeCombo->setCurrentIndex(index);
    });
}

void KxOrvFontColorWidget::reset()
{
    reselect(m_displayCombo, 0);
    m_changed = false;
}

bool KxOrvFontColorWidget::isChanged() const
{
    return m_changed;
}

void KxOrvFontColorWidget::save()
{
    if (!m_changed)
        return;
    *m_settings = m_workingCopy;
    for (KxOrvCodeEditor* editor : mainWindow()->codeEditors())
        editor->refreshView();
    mainWindow()->commandWidget()->applyEditorFont();
}

bool KxOrvFontColorWidget::isRaised() const
{
    return m_settings->isRaised();
}

void KxOrvFontColorWidget::setRaised(bool raised)
{
    m_settings->setRaised(raised);
}

void KxOrvFontColorWidget::onDisplaySettingComboCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    reselect(m_familyCombo, m_familyCombo->findText(m_display->family()));
    reselect(m_sizeCombo, m_sizeCombo->findText(QString::number(m_display->pointSize())));
    m_itemList->setCurrentRow(-1);
    m_itemList->setCurrentRow(FTNormal);
}

void KxOrvFontColorWidget::onFontFamilyComboCurrentIndexChanged(int index)
{
    if (index >= 0)
        setFontAttribute(KxOrvFontDisplay::familyAttribute, m_familyCombo->itemText(index));
}

void KxOrvFontColorWidget::onFontSizeComboCurrentIndexChanged(int index)
{
    if (index >= 0)
        setFontAttribute(KxOrvFontDisplay::sizeAttribute, m_sizeCombo->itemText(index));
}

void KxOrvFontColorWidget::onFgComboCurrentIndexChanged()
{
    if (KxOrvTextFormatEntry* entry = currentEntry())
        entry->foreground.userColor = m_foregroundCombo->currentColor();
    noteEdit();
}

void KxOrvFontColorWidget::onBgComboCurrentIndexChanged()
{
    if (KxOrvTextFormatEntry* entry = currentEntry())
        entry->background.userColor = m_backgroundCombo->currentColor();
    noteEdit();
}

void KxOrvFontColorWidget::onBoldStateChanged(int state)
{
    if (KxOrvTextFormatEntry* entry = currentEntry())
        entry->bold = state != Qt::Unchecked;
    noteEdit();
}

void KxOrvFontColorWidget::onListItemChanged()
{
    const KxOrvTextFormatEntry* entry = currentEntry();
    if (!entry)
        return;
    showColors(m_foregroundCombo, entry->foreground);
    showColors(m_backgroundCombo, entry->background);
    m_boldBox->setChecked(entry->bold);
    updateSample();
}

void KxOrvFontColorWidget::onDefaultBtnClicked()
{
    m_workingCopy.resetToDefaults();
    reselect(m_displayCombo, 0);
}

void KxOrvFontColorWidget::onCustomFgBtnClicked()
{
    m_foregroundCombo->pickCustomColor(Qt::black);
}

void KxOrvFontColorWidget::onCustomBgBtnClicked()
{
    m_backgroundCombo->pickCustomColor(Qt::white);
}

void KxOrvFontColorWidget::setFontAttribute(const QString& name, const QString& value)
{
    if (KxOrvFontAttribute* attribute = m_display->findItem(name))
        attribute->setUserValue(value);
    noteEdit();
}

void KxOrvFontColorWidget::noteEdit()
{
    m_changed = true;
    updateSample();
}

void KxOrvFontColorWidget::updateSample()
{
    m_sample->setStyleSheet(
        QStringLiteral("color: %1; background-color: %2")
            .arg(m_foregroundCombo->currentColor().name(), m_backgroundCombo->currentColor().name()));
    QFont font(m_display->family());
    font.setPixelSize(dp(m_display->pointSize()));
    font.setBold(m_boldBox->isChecked());
    m_sample->setFont(font);
}

/// The entry of the format type that is selected; row n is type n.
KxOrvTextFormatEntry* KxOrvFontColorWidget::currentEntry()
{
    return m_display->formatScheme()->entryAt(m_itemList->currentRow());
}
