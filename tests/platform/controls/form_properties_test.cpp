/*
 * Tests which values the properties of controls take and how they travel through XML. Accepted
 * values must come back from a saved form unchanged, while a bad value or document must be refused
 * as a whole and leave nothing behind. The bad documents come from a table and go both through the
 * form loader and through the import into an existing form. The remaining tests cover properties
 * that change one another, a selection written as one, and a rename that a handler may refuse.
 */
#include "form_rig.h"
#include "host/controls/properties.h"
#include "support/test_main.h"

class FormPropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTypeSurvivesXml()
    {
        FormRig rig;
        QFont font("Serif", 14, QFont::Bold);
        font.setUnderline(true);
        // Holds what careless writing of XML would lose or change: blanks at both ends, markup, an
        // entity meant as plain text, a line break, a tab, a %1 as QString::arg replaces it, and a
        // character that takes two QChars.
        const QString text = QString::fromUtf8(" <a href=\"x\">&amp;\n\t%1 \xF0\x9F\x98\x80 ");
        for (const KJsControlType type : kToolTypes) {
            KJsControlData* control = rig.add(type, {type * 7, type * 5});
            control->setProperty(propCaption, text);
            control->setProperty(propFont, font);
            control->setProperty(propBackColor, qRgb(1, 2, 3));
            control->setProperty(propList, QStringList{"a,b", "", text});
            // A list box takes only a value from its list, so the list is set first. The entry
            // "a,b" would fall apart if the list were simply joined with commas.
            control->setProperty(propValue, type == ctListBox ? QVariant("a,b") : QVariant(1));
        }

        const std::unique_ptr<KJsForm> loaded = KJsForm::fromXml(rig.form.toXml());
        QVERIFY(loaded);
        QCOMPARE(loaded->controls().size(), rig.form.controls().size());
        for (int i = 0; i < loaded->controls().size(); ++i)
            QCOMPARE(loaded->controls()[i]->storedValues(), rig.form.controls()[i]->storedValues());
    }

    void refusesBadXmlWhole_data()
    {
        QTest::addColumn<QString>("xml");
        const auto inForm = [](const char* name, const QString& body) {
            // The opening tag must stay exactly like this, since refusesBadXmlWhole searches for
            // it to turn the form into a document for import.
            QTest::newRow(name) << "<UserForm Name='F'>" + body + "</UserForm>";
        };
        QTest::newRow("empty") << "";
        QTest::newRow("cut short") << "<UserForm Name='F'><Label Name='a'/>";
        QTest::newRow("trailing") << "<UserForm Name='F'/><UserForm Name='G'/>";
        QTest::newRow("other root") << "<Frame Name='F'/>";
        QTest::newRow("entities") << "<!DOCTYPE a [<!ENTITY e 'x'>]><UserForm Name='F' Caption='&e;'/>";
        inForm("text", "words");
        inForm("unknown type", "<Slider Name='a'/>");
        inForm("unknown property", "<Label Name='a' Min='1'/>");
        inForm("nameless", "<Label/>");
        inForm("no identifier", "<Label Name='a b'/>");
        inForm("long name", "<Label Name='" + QString(256, 'a') + "'/>");
        inForm("name with an override", QString::fromUtf16(u"<Label Name='Tour\u202Ex'/>"));
        // Names must be unique in the whole form, without regard to case or nesting.
        inForm("name twice", "<Frame Name='a'><Label Name='A'/></Frame>");
        inForm("huge", "<Label Name='a' Width='99999999999'/>");
        inForm("colour", "<Label Name='a' BackColor='#12'/>");
        inForm("font", "<Label Name='a'><Font Size='nan'/></Label>");
        inForm("value outside range", "<ScrollBar Name='a' Min='5' Max='1'/>");
        inForm("child of a label", "<Label Name='a'><Label Name='b'/></Label>");
        inForm("stray page", "<Page Name='a'/>");
        inForm("no such page", "<MultiPage Name='a' Value='1'><Page Name='b'/></MultiPage>");
        inForm("form in form", "<UserForm Name='a'/>");
        inForm("deep", QString("<Frame Name='a'>").repeated(100'000) + QString("</Frame>").repeated(100'000));
    }

    void refusesBadXmlWhole()
    {
        QFETCH(QString, xml);
        QVERIFY(!KJsForm::fromXml(xml));

        FormRig rig;
        // A sound label is put ahead of the bad part, so an import that kept what it had read
        // before the error would fail here. Rows without the exact opening tag get no such label
        // and must be refused as well.
        xml.replace("<UserForm Name='F'>", "<Controls><Label Name='sound'/>").replace("</UserForm>", "</Controls>");
        QVERIFY(rig.selection->importXML(xml, rig.root).controls.isEmpty());
    }

    void refusedValuesLeaveTheOldOne()
    {
        const struct
        {
            KJsControlType type;
            KJSControlPropertyId id;
            QVariant value;
        } cases[] = {
            {ctLabel, propName, "1st"},      {ctLabel, propName, "frame1"},    {ctLabel, propName, "a\n"},
            {ctLabel, propWidth, 0},         {ctLabel, propLeft, "abc"},       {ctLabel, propTop, QVariant()},
            {ctLabel, propCaption, "a\x01"}, {ctLabel, propTextAlign, 4},      {ctLabel, propControlType, "x"},
            {ctScrollBar, propMin, 101},     {ctScrollBar, propMax, -1},       {ctScrollBar, propValue, 101},
            {ctMultiPage, propValue, 2},     {ctListBox, propValue, "absent"}, {ctTextEdit, propPasswordChar, "ab"},
        };
        for (const auto& c : cases) {
            FormRig rig;
            // Takes the name Frame1, so that the row with "frame1" differs from it only in case.
            rig.add(ctFrame, {200, 10});
            KJsControlData* control = rig.add(c.type, {10, 10});
            const QString before = rig.form.toXml();
            QVERIFY2(!control->setProperty(c.id, c.value), qPrintable(c.value.toString()));
            QCOMPARE(rig.form.toXml(), before);
        }
    }

    void relatedPropertiesFollow()
    {
        FormRig rig;
        KJsControlData* bar = rig.add(ctScrollBar, {10, 10});
        // The value cannot stay below the new minimum and is raised with it.
        bar->setProperty(propMin, 40);
        QCOMPARE(bar->value(), QVariant(40));

        KJsControlData* edit = rig.add(ctTextEdit, {10, 10});
        edit->setProperty(propValue, "typed");
        QCOMPARE(edit->text(), "typed");

        KJsControlData* one = rig.add(ctOptionButton, {10, 10});
        KJsControlData* other = rig.add(ctOptionButton, {10, 60});
        one->setProperty(propValue, true);
        other->setProperty(propValue, true);
        QCOMPARE(one->value(), QVariant(false));

        // In order of creation the tabs run bar, edit, one, other. Index 1 puts other second and
        // moves edit and one back by a place.
        other->setProperty(propTabIndex, 1);
        QCOMPARE(rig.root->childrenInTabOrder(), QVector({bar, other, edit, one}));
    }

    void writesToAllSelectedOrToNone()
    {
        FormRig rig;
        KJsControlData* wide = rig.add(ctScrollBar, {10, 10});
        KJsControlData* narrow = rig.add(ctSpinButton, {50, 10});
        narrow->setProperty(propMax, 5);
        rig.selection->setSelected({wide, narrow});

        KJsSelectionIntersectHelp both(rig.selection);
        // The maxima differ, so there is no common value to give. Next, 50 exceeds the narrow
        // button's maximum of 5, so the wide bar must not get it either and both stay at 0; 4
        // suits both.
        QVERIFY(!both.propertyValue(propMax).isValid());
        QCOMPARE(both.setPropertyValue(propValue, 50), KJsSelectionIntersectHelp::Refused);
        QCOMPARE(both.propertyValue(propValue), QVariant(0));
        QCOMPARE(both.setPropertyValue(propValue, 4), KJsSelectionIntersectHelp::Accepted);
        QCOMPARE(both.propertyValue(propValue), QVariant(4));
    }

    void theHostHasASayInTheFormsName()
    {
        FormRig rig;
        rig.form.setRenameHandler([](const QString& name) { return name != "Taken"; });
        QVERIFY(!rig.root->setProperty(propName, "Taken"));
        QVERIFY(rig.root->setProperty(propName, "Order"));
        // The part before the underscore is the form's name as the handler has just let it pass.
        QCOMPARE(KJsForm::eventObjectName(rig.add(ctLabel, {1, 1})), "Order_Label1");
    }
};

ORV_TEST(FormPropertiesTest)
#include "form_properties_test.moc"
