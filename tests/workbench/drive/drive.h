// Plays a restless user, and a host that changes things under that user's hands.
//
// A step is one deed: a command, a gesture, a few keys or a change of the model. Steps are taken from a timer, so they
// go on inside whatever event loop a dialog, a menu, a running form or a debugger's stop has started.
#pragma once

#include "workbench/drive/dice.h"
#include "workbench/drive/hands.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>

class Document;
class EditorFixture;
class IKJSModuleBase;

class Drive : public QObject
{
public:
    /// Hears of each step before it is taken.
    using Observer = std::function<void(int step, const QString& deed)>;

    /// No file outside the folder is ever chosen.
    Drive(EditorFixture& fixture, const QDir& folder, quint32 seed, Observer observer);

    /// Takes that many more steps, then ends all runs and closes all dialogs.
    void run(int stepCount);

private:
    struct Deed
    {
        int weight;
        const char* name;
        void (Drive::*plan)();
    };
    using Deeds = std::vector<Deed>;

    // drive.cpp
    void scheduleTurn(int delayMs);
    void takeTurn();
    bool isEngineBusy() const;
    const Deeds& possibleDeeds() const;
    void plan(const Deeds& deeds);
    void windDown();

    // drive_aim.cpp
    QList<QWidget*> reachableWindows() const;
    /// A visible widget of that class, or null.
    QWidget* find(const char* className);
    void changeInterest();
    QWidget* anyWidget();
    QWidget* partOf(QWidget* widget);
    Spot spotIn(QWidget* widget);
    Spot anySpot();
    Qt::KeyboardModifiers anyModifiers();

    // drive_input.cpp
    void click();
    void doubleClick();
    void rightClick();
    void drag();
    void interruptDrag();
    void turnWheel();
    void hover();
    void pressKeys();
    void typeCode();
    void typeValue();
    void compose();
    void rest();
    void chooseFromPopup();
    void answerDialog();
    void answerFileDialog();

    // drive_tasks.cpp
    void trigger(int id);
    void anyCommand();
    void debugCommand();
    void runMacro();
    void enterStatement();
    void addWatch();
    void search();
    void useMargin();
    void dragTab();
    void dragDock();
    void placeControl();
    void editProperty();
    void arrangeWindow();
    void showModule();
    void changeModules();
    void changeDocuments();
    void changeSkin();
    Document* anyDocument();
    IKJSModuleBase* anyModule();

    EditorFixture& m_fixture;
    const QDir m_folder;
    const quint32 m_seed;
    const Observer m_observer;
    Dice m_dice;
    Hands m_hands;
    QEventLoop m_loop;
    QObject* m_turns = nullptr;
    int m_step = 0;
    int m_lastStep = 0;
    /// What the step that is being planned is aimed at.
    QString m_aim;
    /// For a while the user keeps to one kind of widget, as faults often take several steps in one place.
    const char* m_interest = nullptr;
    QDeadlineTimer m_rest;
    QDeadlineTimer m_patienceWithEngine;
};
