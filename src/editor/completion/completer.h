// The completion list of a widget in which JavaScript is typed. The widget hands its key and input-method
// events to event() after its own handling; the host's code model is asked once the typing pauses.
#pragma once

#include <QCompleter>
#include <QHash>

class KxOrvCompleterModel;
class QInputMethodEvent;
class QKeyEvent;
class QTimer;

class KxOrvCompleter : public QCompleter
{
    Q_OBJECT

public:
    // The parent is the edited widget.
    explicit KxOrvCompleter(QObject* parent);

    bool event(QEvent* event) override;
    void completeNow();

    bool isPopupPrepared() const { return m_popupPrepared; }
    QAbstractItemView* popupView();
    bool isPopupVisible() const;
    // Also drops a request that is waiting for the typing to pause.
    void hidePopup();
    // Whether the edited widget must ignore the key, because the visible list acts on it.
    bool popupTakesKey(const QKeyEvent* event) const;
    // A choice replaces the text from the word start to the cursor, so the list goes once that is no longer a name.
    void keepToWord();

    void showCompletion(const QString& prefix, const QHash<QString, int>& items, const QRect& cursorRect);

public slots:
    void onTimeout();
    void onThemeChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void handleKeyPress(QKeyEvent* event);
    virtual void handleInputMethod(QInputMethodEvent* event);
    virtual void updateCompletion(int reason) = 0;
    // Whether the cursor lies on the line of the word start, with only the letters of a name between them.
    virtual bool isCursorInWord() const = 0;
    static bool isCursorInWord(const QString& line, int wordColumn, int cursorColumn);

    bool isAutomatic() const { return m_automatic; }
    // Unasked, a list needs a begun name or a dot; after anything else it would only swallow the next Enter.
    bool isWanted(const QString& line, int wordColumn, const QString& prefix) const;
    // Completes a line that belongs to no module, in the current project. `column` moves to the start of the word.
    bool completeLine(QString text, int* column, QString* prefix, QHash<QString, int>* items, int reason) const;

private:
    void onTextTyped(const QString& text);
    QModelIndex proposedIndex() const;
    int widestRowWidth() const;

    KxOrvCompleterModel* m_model;
    QTimer* m_timer;
    bool m_automatic = true;
    bool m_popupPrepared = false;
};
