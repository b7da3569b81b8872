// The minimap's picture, as one small image for each row. A row remembers the line that it shows, so scrolling and
// inserting lines only move rows about, and a stale row is drawn anew only when its text or colours have changed.
#pragma once

#include <QFont>
#include <QImage>
#include <QTextLayout>

#include <optional>
#include <vector>

class QPainter;

class MinimapPicture
{
public:
    // Forgets all rows.
    void setStyle(const QFont& font, int rowHeight, int columns);
    int width() const { return m_width; }
    int rowHeight() const { return m_rowHeight; }

    // Gives the rows these lines, in ascending order. A row whose line was not in the picture is stale.
    void showLines(const std::vector<int>& lines);
    // Renumbers the rows' lines after an edit (see lineAfterEdit).
    void followEdit(int editedLine, int added);
    void markStale(int line);
    void markAllStale();

    int rowCount() const { return int(m_rows.size()); }
    int lineOfRow(int row) const { return m_rows[size_t(row)].line; }
    bool isStale(int row) const { return m_rows[size_t(row)].stale; }
    std::optional<int> firstStaleRow() const;

    // Answers whether the row looks different now. The widget gives the plain text colour and the pixel ratio.
    bool drawRow(int row, const QString& text, QVector<QTextLayout::FormatRange> formats, const QWidget* source);
    void paint(QPainter& painter, const QRect& area) const;

private:
    struct Row
    {
        int line = -1;
        bool stale = true;
        QString text;
        QVector<QTextLayout::FormatRange> formats;
        QImage image;
    };

    void drawLetters(QPainter& painter, const Row& row) const;
    void drawStrokes(QPainter& painter, const Row& row) const;

    std::vector<Row> m_rows;
    QFont m_font;
    int m_rowHeight = 1;
    int m_columns = 0;
    int m_width = 0;
};
