/*
 * Turns a tree of controls into XML and back. Writing walks the stored values recursively, guided
 * by the control table. Reading goes through a Reader that serves for one text: it pulls elements
 * one at a time, creates each child, puts it into its parent and only then reads its content,
 * checking values against the same table. The first refusal ends the reading and unwinds through
 * the false results, while the fault keeps the element, attribute and line. A form is arranged
 * only once its whole text has been accepted.
 */
#include "controls/model/form_xml.h"

#include "controls/model/control_table.h"
#include "controls/model/hit_test.h"
#include "controls/model/layout.h"

#include <QColor>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace controls {
namespace {

constexpr QLatin1String kControls("Controls", 8);
constexpr QLatin1String kFont("Font", 4);
constexpr QLatin1String kItem("Item", 4);

struct FontFlag
{
    const char* name;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};

// Writing and reading both walk this table, so a flag added here is handled in both directions. A
// flag is written only when it is set, and a missing one reads as false.
constexpr FontFlag kFontFlags[] = {
    {"Bold", &QFont::bold, &QFont::setBold},
    {"Italic", &QFont::italic, &QFont::setItalic},
    {"Underline", &QFont::underline, &QFont::setUnderline},
    {"StrikeOut", &QFont::strikeOut, &QFont::setStrikeOut},
};

// Writer and reader share this test, so what is written as an attribute is also what is accepted
// as one. A property without an initial value is left out, and lists become Item elements instead.
bool isAttribute(const PropertyInfo& property)
{
    return property.initial.isValid() && property.valueType != valueList;
}

void writeFont(QXmlStreamWriter& xml, const QFont& font)
{
    xml.writeEmptyElement(kFont);
    xml.writeAttribute("Family", font.family());
    xml.writeAttribute("Size", QString::number(font.pointSizeF()));
    for (const FontFlag& flag : kFontFlags) {
        if ((font.*flag.get)())
            xml.writeAttribute(flag.name, "true");
    }
}

// The values come separately from the control so that controlsToXml can write other positions
// without moving anything. Children are written with their own stored values.
void writeControl(QXmlStreamWriter& xml, const KJsControlData& control, const KJsPropertyValues& values)
{
    const ControlInfo& info = *findControl(control.type());
    xml.writeStartElement(info.name);
    for (const PropertyInfo& property : info.properties) {
        const QVariant value = values.value(property.id);
        // Colours are written as #rrggbb without their alpha: 0xffff0000 becomes #ff0000, and
        // readAttributes turns that back into 0xffff0000.
        if (isAttribute(property))
            xml.writeAttribute(property.name,
                               property.valueType == valueColor ? QColor(value.toUInt()).name() : value.toString());
    }
    if (values.contains(propFont))
        writeFont(xml, control.font());
    for (const QString& item : values.value(propList).toStringList()) {
        xml.writeEmptyElement(kItem);
        xml.writeAttribute("Text", item);
    }
    for (int i = 0; i < control.childCount(); ++i)
        writeControl(xml, *control.child(i), control.child(i)->storedValues());
    xml.writeEndElement();
}

// Stops at the first thing that it does not know or that breaks a rule of the model, and remembers what that was.
class Reader
{
public:
    explicit Reader(const QString& text)
        : m_xml(text)
    {
    }

    bool readForm(KJsFormData& form)
    {
        if (!nextChild())
            return fail({{}, {}, m_xml.lineNumber()});
        if (m_xml.name() != QLatin1String(findControl(ctForm)->name))
            return failElement();
        // The last readEnd runs on to the end of the document, so that broken or extra content
        // after the root still makes the form fail.
        return readControl(form) && readEnd();
    }

    // The holder stands in for the container that the controls will go into.
    bool readControls(KJsControlDataComposite& holder)
    {
        if (!nextChild() || m_xml.name() != kControls)
            return false;
        while (nextChild()) {
            if (!readChild(holder))
                return false;
        }
        // The loop above also ends on an XML error, and this is where that is told apart from a
        // proper end.
        return readEnd();
    }

    // Where the XML itself broke off, unless a rule of the model was broken first.
    KJsFormFault fault() const { return m_fault ? *m_fault : KJsFormFault{{}, {}, m_xml.lineNumber()}; }

private:
    // False at the end of the current element, and on an error.
    bool nextChild()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement() || m_xml.isEndElement())
                return m_xml.isStartElement();
            // White space, comments and the XML declaration are passed over, but other text or a
            // DTD is an error. Raising it makes atEnd true, which ends this loop and those of the
            // callers.
            if (m_xml.isDTD() || (m_xml.isCharacters() && !m_xml.isWhitespace()))
                m_xml.raiseError();
        }
        return false;
    }

    // Consumes the end tag of an element that may have no children. A child element or an XML
    // error gives false.
    bool readEnd() { return !nextChild() && !m_xml.hasError(); }

    // The first fault is the one that counts: those after it only follow from it.
    bool fail(KJsFormFault fault)
    {
        // With an XML error nothing is recorded here, and fault() then reports only the line where
        // the reader stopped.
        if (!m_fault && !m_xml.hasError())
            m_fault = std::move(fault);
        return false;
    }
    bool failElement() { return fail({m_xml.name().toString(), {}, m_xml.lineNumber()}); }
    bool failAttribute(const QString& element, const QString& attribute, qint64 line)
    {
        return fail({element, attribute, line});
    }

    bool readChild(KJsControlData& parent)
    {
        const auto& table = controlTable();
        const auto info = std::find_if(table.begin(), table.end(),
                                       [this](const ControlInfo& s) { return m_xml.name() == QLatin1String(s.name); });
        // An unknown element name and a type that create does not make both end up as null and are
        // refused below.
        const KJsControlPtr control = info == table.end() ? nullptr : KJsControlData::create(info->type);
        // Asking before descending is what bounds the recursion.
        if (!control || parent.isSimpleControl() || !containerOf(&parent)->canAdopt(control.get()))
            return failElement();
        // The child joins the tree before its content is read, so its chain of parents is complete
        // when canAdopt is asked about the next level down.
        containerOf(&parent)->insertChild(parent.childCount(), control);
        // Taken now because readControl moves the reader on to the end tag.
        const qint64 line = m_xml.lineNumber();
        if (!readControl(*control))
            return false;
        // The name is known only after the control has been read, so children claim theirs before
        // their parent does. If a frame and a button inside it are both called A, the frame is the
        // one reported.
        return claimName(control->name()) || failAttribute(info->name, QStringLiteral("Name"), line);
    }

    bool readControl(KJsControlData& control)
    {
        const QString element = m_xml.name().toString();
        const qint64 line = m_xml.lineNumber();
        if (!readAttributes(control))
            return false;

        // Collected first and stored once after the loop, because the list is a single value and
        // not one per Item.
        QStringList items;
        while (nextChild()) {
            bool sound = false;
            if (m_xml.name() == kFont) {
                sound = readFont(control);
            } else if (m_xml.name() == kItem) {
                items.append(m_xml.attributes().value("Text").toString());
                sound = readEnd() || failElement();
            } else {
                sound = readChild(control);
            }
            if (!sound)
                return false;
        }
        // nextChild returns false for an error as well as for the end tag, so a broken element
        // must be stopped here before the checks on the finished control.
        if (m_xml.hasError())
            return false;
        if (!items.isEmpty() && !take(control, propList, items))
            return failAttribute(QString(kItem), QStringLiteral("Text"), line);
        // This has to come last: whether Value is acceptable can depend on other properties, such
        // as the list entries that were stored just above.
        if (const char* broken = brokenRule(control))
            return failAttribute(element, QLatin1String(broken), line);
        return true;
    }

    // Goes through the table's properties rather than the text's attributes, so the order in the
    // text does not matter. A property whose attribute is missing keeps the value that the control
    // already has.
    bool readAttributes(KJsControlData& control)
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        int known = 0;
        for (const PropertyInfo& property : findControl(control.type())->properties) {
            if (!isAttribute(property) || !attributes.hasAttribute(property.name))
                continue;
            ++known;
            QVariant value = attributes.value(property.name).toString();
            // Colour names that Qt knows, such as red, are accepted too. Text that is no colour
            // becomes an invalid variant and is left for take to judge.
            if (property.valueType == valueColor)
                value = QColor::isValidColor(value.toString()) ? QVariant(QColor(value.toString()).rgb()) : QVariant();
            if (!take(control, property.id, value))
                return failAttribute(m_xml.name().toString(), QLatin1String(property.name), m_xml.lineNumber());
        }
        // Counting is enough to notice a stranger: with three attributes in the text and two of
        // them known, one does not belong. The search below only finds out which one to report.
        if (known == attributes.size())
            return true;
        const QVector<PropertyInfo>& properties = findControl(control.type())->properties;
        const auto isKnown = [&properties](const QXmlStreamAttribute& attribute) {
            return std::any_of(properties.begin(), properties.end(), [&attribute](const PropertyInfo& property) {
                return isAttribute(property) && attribute.qualifiedName() == QLatin1String(property.name);
            });
        };
        const auto unknown = std::find_if_not(attributes.begin(), attributes.end(), isKnown);
        return unknown == attributes.end()
                   ? failElement()
                   : failAttribute(m_xml.name().toString(), unknown->qualifiedName().toString(), m_xml.lineNumber());
    }

    bool readFont(KJsControlData& control)
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const qreal size = attributes.value("Size").toDouble();
        if (!qIsFinite(size) || size <= 0)
            return failAttribute(QString(kFont), QStringLiteral("Size"), m_xml.lineNumber());
        QFont font(attributes.value("Family").toString());
        font.setPointSizeF(size);
        for (const FontFlag& flag : kFontFlags)
            (font.*flag.set)(attributes.value(flag.name) == QLatin1String("true"));
        if (!take(control, propFont, font))
            return failAttribute(QString(kFont), QStringLiteral("Family"), m_xml.lineNumber());
        return readEnd() || failElement();
    }

    // Attributes, list entries and fonts all enter the control through here. The normalized form
    // is what gets stored, and a refused value leaves the control as it was.
    static bool take(KJsControlData& control, KJSControlPropertyId id, const QVariant& value)
    {
        const PropertyInfo* property = findProperty(id, control.type());
        // The form bears its module's name, and the rule for that is the host's.
        const bool isModuleName = id == propName && control.type() == ctForm;
        const std::optional<QVariant> stored = isModuleName ? value
                                               : property   ? normalized(*property, value)
                                                            : std::optional<QVariant>();
        if (stored)
            control.store(id, *stored);
        return stored.has_value();
    }

    // The attribute whose value the whole control refuses, or null.
    static const char* brokenRule(const KJsControlData& control)
    {
        if (control.name().isEmpty())
            return "Name";
        if (control.hasProperty(propValue) && !control.acceptsProperty(propValue, control.value()))
            return "Value";
        return nullptr;
    }

    // The set does not grow when the name is already there, which is how a duplicate shows. Case
    // is ignored, so Button1 and BUTTON1 clash.
    bool claimName(const QString& name)
    {
        const int before = m_names.size();
        m_names.insert(name.toCaseFolded());
        return m_names.size() > before;
    }

    QXmlStreamReader m_xml;
    QSet<QString> m_names;
    // Stays empty when the XML itself is what broke.
    std::optional<KJsFormFault> m_fault;
};

} // namespace

QString formToXml(const KJsFormData& form)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    writeControl(xml, form, form.storedValues());
    // Whatever line breaks the formatting puts around the elements, the text starts with the root
    // and ends with exactly one newline.
    return text.trimmed() + u'\n';
}

bool formFromXml(const QString& xml, KJsFormData& form, KJsFormFault* fault)
{
    Reader reader(xml);
    if (!reader.readForm(form)) {
        if (fault)
            *fault = reader.fault();
        return false;
    }
    // The places of children in a layout follow from their container, so they are worked out
    // afresh instead of being taken from the file.
    arrange(form);
    return true;
}

QString controlsToXml(const QVector<KJsControlData*>& controls)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(kControls);
    for (const KJsControlData* control : controls) {
        const QPoint origin = control->relative2globalPoint().toPoint();
        KJsPropertyValues values = control->storedValues();
        // Kept within 3000 points, or 38,100,000 EMU, to either side, the limit that lengths have
        // elsewhere. Only the copied values change; the control stays where it is.
        values[propLeft] = qBound(-kMaxLength, origin.x(), kMaxLength);
        values[propTop] = qBound(-kMaxLength, origin.y(), kMaxLength);
        writeControl(xml, *control, values);
    }
    xml.writeEndElement();
    return text;
}

QVector<KJsControlPtr> controlsFromXml(const QString& xml)
{
    // The holder lives only for this call, and the shared pointers keep the returned controls
    // alive after it. Nothing is arranged, as the controls have no real container yet.
    KJsControlDataComposite holder(ctFrame);
    return Reader(xml).readControls(holder) ? holder.children() : QVector<KJsControlPtr>();
}

} // namespace controls
