// The suite's application object. A host constructs one KxApplication in place of a QApplication; the editor
// copes with finding none.
#pragma once

#include "host/export.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <memory>

class KAppSkin;
class KFontInfos;
class KMainWindow;

// Owns the skin and loads icons through it.
class LUMSHELL_API KApplication : public QApplication
{
    Q_OBJECT

public:
    KApplication(int& argc, char** argv);
    ~KApplication() override;

    // Null when the application object is of another class.
    static KApplication* instance();

    KAppSkin* skin() const { return m_skin; }

    // The icon of that base name ("save") in the skin's resource paths; a null icon when there is none.
    QIcon loadIcon(const QString& name) const;
    // As loadIcon(), but falls back on the desktop's icon theme.
    QIcon loadIconEx(const QString& name) const;

private:
    KAppSkin* m_skin;
};

// Adds what the suite's applications share: their windows, the modal state, standard dialogs and fonts.
class LUMSHELL_API KxApplication : public KApplication
{
    Q_OBJECT

public:
    // The flags of messageBox(): one set of buttons, or-ed with at most one icon.
    enum MessageFlag {
        ButtonsOk = 0x00,
        ButtonsOkCancel = 0x01,
        ButtonsYesNoCancel = 0x03,
        ButtonsYesNo = 0x04,
        ButtonsMask = 0x0f,
        IconCritical = 0x10,
        IconQuestion = 0x20,
        IconWarning = 0x30,
        IconInformation = 0x40,
        IconMask = 0xf0,
    };
    enum MessageAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

    KxApplication(int& argc, char** argv);
    ~KxApplication() override;

    // Null when the application object is of another class.
    static KxApplication* instance();

    // Makes the editor's window known to the suite, which forgets it when it is destroyed.
    void SetOrvMainWindow(QWidget* window);
    QWidget* orvMainWindow() const { return m_orvMainWindow; }

    // The host's main window that was made or activated last; may be null.
    KMainWindow* currentMainWindow() const;
    void setCurrentMainWindow(KMainWindow* window);

    // The window that a box should belong to now; may be null.
    QWidget* currentTopLevelWindow() const;

    // The modal state tells the host that a dialog waits for the user. Entries nest; `all` leaves every level.
    void enterModal();
    void leaveModal(bool all);
    bool isModal() const { return m_modalDepth > 0; }

    // Shows plain text in a modal box and answers a MessageAnswer. An empty title means the application's name.
    int messageBox(const QString& text, const QString& title, int flags, QWidget* parent);

    // Lets the user pick a colour; answers an invalid one when cancelled.
    QColor getColor(const QColor& initial, const QString& title, bool withAlpha);

    // The installed font families; never null.
    const KFontInfos* getFontInfos();

private:
    QPointer<QWidget> m_orvMainWindow;
    QPointer<QWidget> m_currentMainWindow;
    int m_modalDepth = 0;
    std::unique_ptr<KFontInfos> m_fontInfos;
};
