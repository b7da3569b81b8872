// The options, the width and the histories of the find and replace bar.
#pragma once

#include <QObject>
#include <QStringList>

#include <array>

class QDomElement;

class KxOrvFindReplaceMgr : public QObject
{
    Q_OBJECT

public:
    enum Option { CaseSensitive = 0, WholeWord = 1, RegExp = 2 };
    enum FindRange {
        CurrentSelection = 0,
        CurrentFunction = 1,
        CurrentModule = 2,
        CurrentProject = 3,
        AllProjects = 4,
    };
    enum WordList { FindWords = 0, ReplaceWords = 1 };

    /// The options as the mask that KTextCursor::find takes: option n is bit n.
    int findFlags() const;
    bool option(int index) const;
    void setOption(int index, bool on);

    /// A FindRange.
    int findRangeType() const { return m_findRangeType; }
    void setFindRangeType(int type) { change(m_findRangeType, type); }

    /// The width that the bar last gave itself, and the shipped one, which is not scaled for the screen.
    int fixedWidth() const { return m_fixedWidth; }
    void setFixedWidth(int width) { change(m_fixedWidth, width); }
    int defaultFixedWidth() const { return m_defaultFixedWidth; }

    bool showMessage() const { return m_showMessage; }
    void setShowMessage(bool on) { change(m_showMessage, on); }
    bool autoFillFindContent() const { return m_autoFillFindContent; }
    void setAutoFillFindContent(bool on) { change(m_autoFillFindContent, on); }
    bool autoLimitFindRange() const { return m_autoLimitFindRange; }
    void setAutoLimitFindRange(bool on) { change(m_autoLimitFindRange, on); }

    /// The history of a WordList, most recent first.
    const QStringList& wordList(int which) const { return which == FindWords ? m_findWords : m_replaceWords; }
    void addWord(int which, const QString& word);

    /// Whether the options dialog last closed on this manager's page.
    bool isRaised() const { return m_raised; }
    void setRaised(bool raised) { m_raised = raised; }

    /// Does nothing while there are unsaved changes: the bar shows them, and a skin change reads the file again.
    void load(const QDomElement& section);
    void save(const QDomElement& section);

private:
    template <typename T>
    void change(T& field, T value)
    {
        m_unsaved |= field != value;
        field = value;
    }

    std::array<bool, RegExp + 1> m_options = {};
    int m_findRangeType = CurrentModule;
    int m_fixedWidth = 0;
    int m_defaultFixedWidth = 0;
    QStringList m_findWords;
    QStringList m_replaceWords;
    bool m_showMessage = true;
    bool m_autoFillFindContent = true;
    bool m_autoLimitFindRange = true;
    bool m_raised = false;
    bool m_unsaved = false;
};
