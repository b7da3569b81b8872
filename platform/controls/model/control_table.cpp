/*
 * Describes the control types in one table and turns incoming values into the form in which they
 * are stored. makeTable joins shared property lists into a row per type, with its starting size in
 * pixels, flags and events. controlTable builds this once, and the find functions return pointers
 * into it or null. A control takes its initial values from its row, and normalized checks later
 * values against the limits given there.
 */
#include "controls/model/control_table.h"

#include "host/controls/properties.h"

#include <QFont>
#include <QRegularExpression>
#include <QRgb>

#include <algorithm>
#include <limits>

namespace controls {
namespace {

using Properties = QVector<PropertyInfo>;

// Colours are written with full alpha, which is also what normalized forces on a colour that is
// set.
constexpr QRgb kFace = 0xFFF0F0F0;
constexpr QRgb kField = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF000000;
// Limits run from -kMaxNumber to kMaxNumber, which leaves out the lowest int, the one whose
// negation would overflow.
constexpr int kMaxNumber = std::numeric_limits<int>::max();
constexpr qreal kMaxFontSize = 512;

Properties basics()
{
    // The empty name is only a starting state: isControlName refuses empty text, so a name cannot
    // be cleared once given. Type has no initial value because property() answers it from the
    // row's name. The minimum width and height are replaced by the row's size during construction.
    return {{propName, "Name", categoryOther, valueIdentifier, QString()},
            {propControlType, "Type", categoryOther, valueReadOnly},
            {propLeft, "Left", categoryPosition, valueInt, 0, -kMaxLength, kMaxLength},
            {propTop, "Top", categoryPosition, valueInt, 0, -kMaxLength, kMaxLength},
            {propWidth, "Width", categoryPosition, valueInt, kMinLength, kMinLength, kMaxLength},
            {propHeight, "Height", categoryPosition, valueInt, kMinLength, kMinLength, kMaxLength}};
}

// What every control has that can be put into a container.
Properties placed(KJsSizePolicy horizontal, KJsSizePolicy vertical)
{
    const auto policy = [](KJSControlPropertyId id, const char* name, int initial) {
        // The limits depend on policyExpanding coming before policyFixed in the enum.
        return PropertyInfo{id, name, categoryLayout, valueTwoWay, initial, policyExpanding, policyFixed};
    };
    return basics() << policy(propHorizontalPolicy, "HorizontalPolicy", horizontal)
                    << policy(propVerticalPolicy, "VerticalPolicy", vertical)
                    << PropertyInfo{propTabIndex, "TabIndex", categoryBehavior, valueInt, 0, 0, kLastTabIndex};
}

PropertyInfo enabled()
{
    return {propEnabled, "Enabled", categoryBehavior, valueBool, true};
}

// Kept apart from colors() because the form and Page have colours but no Visible property.
PropertyInfo visible()
{
    return {propVisible, "Visible", categoryBehavior, valueBool, true};
}

Properties colors(QRgb back)
{
    return {{propBackColor, "BackColor", categoryUi, valueColor, back},
            {propForeColor, "ForeColor", categoryUi, valueColor, kInk},
            enabled()};
}

Properties lettered(QRgb back)
{
    // Without an initial value here; the control's constructor supplies the font.
    return colors(back) << PropertyInfo{propFont, "Font", categoryFont, valueFont};
}

// The name is what varies, not the id: the Caption of a Label and the Text of a TextEdit are both
// propCaption.
PropertyInfo caption(const char* name = "Caption")
{
    return {propCaption, name, categoryUi, valueString, QString()};
}

PropertyInfo textAlign(KJsTextAlign initial)
{
    // The cast makes the variant hold an int, as normalized does, so that setting the same
    // alignment again compares equal.
    return {propTextAlign, "TextAlign", categoryUi, valueThreeWay, int(initial), textAlignLeft, textAlignRight};
}

PropertyInfo backStyle(bool opaque)
{
    return {propBackStyle, "BackStyle", categoryUi, valueBool, opaque};
}

PropertyInfo borderStyle(bool single)
{
    return {propBorderStyle, "BorderStyle", categoryUi, valueBool, single};
}

PropertyInfo layout()
{
    return {propLayout, "Layout", categoryLayout, valueThreeWay, int(layoutNone), layoutNone, layoutVertical};
}

// Left without an initial value for typed controls, whose Value is kept under propCaption.
PropertyInfo value(KORVPropertyValueType valueType, const QVariant& initial = {}, int min = 0, int max = 0)
{
    return {propValue, "Value", categoryData, valueType, initial, min, max};
}

Properties range(KJsSizePolicy horizontal, KJsSizePolicy vertical)
{
    // Uses colors() and not lettered(), so scroll bars and spin buttons have no font.
    return placed(horizontal, vertical) + colors(kFace)
           + Properties{visible(),
                        value(valueInt, 0, -kMaxNumber, kMaxNumber),
                        {propMin, "Min", categoryScroll, valueInt, 0, -kMaxNumber, kMaxNumber},
                        {propMax, "Max", categoryScroll, valueInt, 100, -kMaxNumber, kMaxNumber},
                        {propOrientation, "Orientation", categoryScroll, valueOrientation, int(orientationAuto),
                         orientationAuto, orientationHorizontal}};
}

// The pieces below are joined with + and << into complete rows. An id should occur once in a row,
// since ControlInfo::property returns the first match. MultiPage starts with the value -1, which
// stands for no page, and the layout controls have neither colours nor Enabled or Visible.
QVector<ControlInfo> makeTable()
{
    const Properties wide = placed(policyExpanding, policyFixed);
    const Properties roomy = placed(policyExpanding, policyExpanding);
    const Properties face = lettered(kFace) << visible();
    const Properties field = lettered(kField) << visible();
    const Properties button = wide + face + Properties{caption()};
    const Properties label = button + Properties{textAlign(textAlignLeft), backStyle(false), borderStyle(false)};
    const Properties line = wide + field + Properties{caption("Text"), textAlign(textAlignLeft)};
    const Properties edit = line + Properties{value(valueString), backStyle(true), borderStyle(true)};
    const Properties checked = {value(valueBool, false)};
    // Has no TextAlign, so check boxes and option buttons get their left alignment from the
    // fallback in textAlignment().
    const Properties choice = button + checked + Properties{backStyle(false)};
    const Properties list = {{propList, "List", categoryData, valueList, QStringList()}};
    const Properties password = {{propPasswordChar, "PasswordChar", categoryBehavior, valueCharacter, QString()}};
    const Properties sheet = basics() + lettered(kFace) + Properties{caption(), layout()};
    const Properties startUp = {{propStartUpPosition, "StartUpPosition", categoryPosition, valueStartUp,
                                 int(startUpOwnerCenter), startUpManual, startUpDefault}};

    const QStringList click = {QStringLiteral("Click")};
    const QStringList change = {QStringLiteral("Change")};
    constexpr int labelled = Captioned | EditsInPlace;
    // TypedText is the flag that makes Value an alias of the text, so a row that has it needs a
    // propCaption entry.
    constexpr int typed = TypedText | EditsInPlace;

    // clang-format off
    return {
        {ctForm,          "UserForm",      {480, 360}, Container | Captioned, change + click, sheet + startUp},
        {ctPage,          "Page",          {296, 174}, Container | Captioned, click,          sheet},
        {ctFrame,         "Frame",         {150, 150}, Container | Captioned, click,
            roomy + face + Properties{caption(), layout(), borderStyle(true)}},
        {ctMultiPage,     "MultiPage",     {300, 200}, Container, change,
            roomy + face + Properties{value(valueInt, -1, -1, kMaxNumber)}},
        {ctHLayout,       "HLayout",       {160, 80},  Container, click,          roomy},
        {ctVLayout,       "VLayout",       {80, 160},  Container, click,          roomy},
        {ctHSpacer,       "HSpacer",       {40, 25},   0,         click,          wide},
        {ctVSpacer,       "VSpacer",       {25, 40},   0,         click,          placed(policyFixed, policyExpanding)},
        {ctLabel,         "Label",         {120, 40},  labelled,  click,          label},
        {ctCommandButton, "CommandButton", {120, 40},  labelled,  click,          button},
        {ctToggleButton,  "ToggleButton",  {60, 60},   labelled,  click + change, button + checked},
        {ctCheckBox,      "CheckBox",      {120, 40},  labelled,  click + change, choice},
        {ctOptionButton,  "OptionButton",  {120, 40},  labelled,  click + change, choice},
        {ctTextEdit,      "TextEdit",      {120, 40},  typed,     change,         edit + password},
        {ctRefEdit,       "RefEdit",       {160, 30},  typed,     change,         edit},
        {ctComboBox,      "ComboBox",      {120, 24},  typed,     change + click, line + list + Properties{value(valueRow)}},
        {ctListBox,       "ListBox",       {150, 150}, 0,         click + change,
            roomy + field + list + Properties{value(valueRow, QString()), textAlign(textAlignLeft), borderStyle(true)}},
        {ctScrollBar,     "ScrollBar",     {20, 120},  0,         change,         range(policyFixed, policyExpanding)},
        {ctSpinButton,    "SpinButton",    {120, 40},  0,         change,         range(policyFixed, policyFixed)},
    };
    // clang-format on
}

// A form is saved as XML, which cannot hold every character.
bool isStorable(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A proper surrogate pair is one character and is stepped over as a whole. What reaches
        // the next test is a lone half, which is refused together with 0xFFFE, 0xFFFF and the
        // control characters other than tab, line feed and carriage return.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || c.unicode() >= 0xFFFE || (c < u' ' && c != u'\t' && c != u'\n' && c != u'\r'))
            return false;
    }
    return true;
}

// A name follows the rule of a module's name, which the form bears: what a script may write as an identifier, short
// enough to be shown, and free of the format characters that would make it look like another.
bool isControlName(const QString& text)
{
    // "Button1" and "_x" match; "1st", "my name" and empty text do not. \z is used because $ would
    // also match before a final line feed.
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A[\p{L}\p{Nl}_$][\p{L}\p{Nl}\p{Mn}\p{Mc}\p{Nd}\p{Pc}$]*\z)"));
    // The length is tested first, so overlong text is not matched at all. It counts UTF-16 units.
    return text.size() <= kMaxNameLength && pattern.match(text).hasMatch();
}

std::optional<QVariant> keepIf(bool valid, const QVariant& value)
{
    // The caller computes value even when valid is false, so an out-of-range conversion may be
    // passed in; it is dropped here.
    return valid ? std::optional(value) : std::nullopt;
}

// Keeps what a file keeps, so that a font equals its reloaded self.
std::optional<QVariant> normalizedFont(const QFont& font)
{
    // A font sized in pixels reports a point size of -1 and is refused.
    if (font.pointSizeF() < 1 || font.pointSizeF() > kMaxFontSize || !isStorable(font.family()))
        return std::nullopt;
    // Starting from the family alone drops attributes not copied below, such as letter spacing,
    // which would otherwise make two fonts differ.
    QFont plain(font.family());
    plain.setPointSizeF(font.pointSizeF());
    plain.setBold(font.bold());
    plain.setItalic(font.italic());
    plain.setUnderline(font.underline());
    plain.setStrikeOut(font.strikeOut());
    return plain;
}

} // namespace

const PropertyInfo* ControlInfo::property(KJSControlPropertyId id) const
{
    const auto found = std::find_if(properties.begin(), properties.end(), [id](const auto& p) { return p.id == id; });
    // The pointer refers to the row's own vector and stays valid as long as that is not changed.
    return found == properties.end() ? nullptr : found;
}

const QVector<ControlInfo>& controlTable()
{
    // Built on the first call and constant from then on, so pointers into it can be kept.
    static const QVector<ControlInfo> table = makeTable();
    return table;
}

const ControlInfo* findControl(int type)
{
    for (const ControlInfo& info : controlTable()) {
        if (info.type == type)
            return &info;
    }
    return nullptr;
}

const PropertyInfo* findProperty(KJSControlPropertyId id, KJsControlType type)
{
    if (const ControlInfo* info = findControl(type))
        return info->property(id);
    // For a type without a row, the first row that has the property answers. Its name and limits
    // may differ from those of other types: for propValue it is MultiPage, with a minimum of -1.
    for (const ControlInfo& info : controlTable()) {
        if (const PropertyInfo* property = info.property(id))
            return property;
    }
    return nullptr;
}

std::optional<QVariant> normalized(const PropertyInfo& property, const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;

    // What property() returns for the Value of a list control can be passed back in: its text is
    // used and the row is ignored.
    const bool isRow = value.userType() == qMetaTypeId<KORVControlRowValue>();
    const QString text = isRow ? value.value<KORVControlRowValue>().text : value.toString();
    bool isNumber = false;
    // Read as 64 bits so that 3000000000 is seen to exceed the limit and is refused, where an int
    // would have wrapped.
    const qint64 number = value.toLongLong(&isNumber);

    switch (property.valueType) {
    case valueBool:
        // A bool turns into one of these two words, and the words themselves are accepted as text.
        // The number 1 gives "1" and is refused.
        return keepIf(text == QLatin1String("true") || text == QLatin1String("false"), value.toBool());
    case valueInt:
    case valueOrientation:
    case valueThreeWay:
    case valueTwoWay:
    case valueStartUp:
        // The limits are ints, so a number that passes them fits the cast.
        return keepIf(isNumber && number >= property.min && number <= property.max, int(number));
    case valueString:
    case valueRow:
        return keepIf(isStorable(text), text);
    case valueIdentifier:
        return keepIf(isStorable(text) && isControlName(text), text);
    case valueCharacter:
        // Empty text is allowed. A character that needs a surrogate pair has size 2 and is
        // refused.
        return keepIf(text.size() <= 1 && isStorable(text), text);
    case valueList:
        // One test covers all the items. The space also keeps a lone high surrogate ending one
        // item from pairing with a low one that starts the next.
        return keepIf(isStorable(value.toStringList().join(u' ')), value.toStringList());
    case valueColor:
        // The alpha bits are set whatever came in: 0x00F0F0F0 is stored as 0xFFF0F0F0.
        return keepIf(isNumber, QRgb(number) | ~RGB_MASK);
    case valueFont:
        // Only a real QFont will do; a font described as text is refused.
        return value.userType() == QMetaType::QFont ? normalizedFont(value.value<QFont>()) : std::nullopt;
    case valueReadOnly:
    case valuePicture:
    case valueObject:
        break;
    }
    return std::nullopt;
}

} // namespace controls
