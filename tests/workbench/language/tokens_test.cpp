/*
 * Checks the tokens, bracket pairs and tree that a module's parse result answers. Small rows
 * compare the tokens of a text with a written-out description. A random run then edits one
 * document many times and compares the same parse result, which has to keep up with the edits,
 * with a lexer pass over the whole text and a plain walk over its brackets. The last tests feed
 * huge or broken text and use a parse result after its module has gone.
 */
#include "analysed_code.h"
#include "language/outline.h"
#include "language/token_index.h"
#include "support/random_edits.h"
#include "support/test_main.h"

namespace {

using Span = QPair<int, int>;

// Asks line by line, so a string, comment or template that runs over a line break appears as one
// token per line.
QVector<KJSToken> allTokens(const AnalysedCode& code)
{
    QVector<KJSToken> tokens;
    for (int line = 0; line < code.document->blockCount(); ++line)
        tokens += code.analysis.parseResult()->tokensOfLine(line);
    return tokens;
}

/// Names and operators stand for themselves; everything else is tagged with its sort.
QString describe(const KJSToken& token)
{
    static const QMap<TokenKind, QString> tags{{TokenKind::Number, "num"},       {TokenKind::String, "str"},
                                               {TokenKind::TemplateText, "tpl"}, {TokenKind::RegularExpression, "re"},
                                               {TokenKind::LineComment, "rem"},  {TokenKind::BlockComment, "rem"},
                                               {TokenKind::PrivateName, "own"},  {TokenKind::Invalid, "bad"}};
    // Keywords are found by exclusion, as words that are not names, and so need no entry in the
    // map. A kind that gets no tag is shown as its bare text.
    const bool isKeyword = js::isWord(token.kind) && !js::isName(token.kind);
    const QString tag = isKeyword ? "key" : tags.value(token.kind);
    return tag.isEmpty() ? token.text.toString() : tag + "‹" + token.text.toString() + "›";
}

/// All pairs in the order in which they close, by one plain walk.
QVector<KJSBracketPair> pairsByWalking(const QVector<KJSToken>& tokens)
{
    // Each bracket family has its own stack, so in ( [ ) the round pair still closes although the
    // square bracket is open. A closing bracket with an empty stack is dropped.
    QVector<KJSBracketPair> pairs;
    QVector<KJSToken> open[js::BracketFamilyCount];
    for (const KJSToken& token : tokens) {
        QVector<KJSToken>& stack = open[js::familyOf(token.kind)];
        if (js::isOpening(token.kind))
            stack.append(token);
        else if (js::isClosing(token.kind) && !stack.isEmpty())
            pairs.append({stack.takeLast(), token});
    }
    return pairs;
}

// Reduces a pair to its two start positions, which can be compared and put in a set; no pair
// becomes (-1, -1).
Span spanOf(const std::optional<KJSBracketPair>& pair)
{
    return pair ? Span(pair->opening.start, pair->closing.start) : Span(-1, -1);
}

} // namespace

class TokensTest : public QObject
{
    Q_OBJECT

private slots:
    void lexes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tokens");
        const auto row = [](const char* name, const char* code, const char* tokens) {
            QTest::newRow(name) << code << tokens;
        };

        // A number that runs straight into a word is one invalid token, and 1..a is the number 1.
        // followed by a member access.
        row("numbers", "1_000n 0xFFn .5e-3 1..a 3in", "num‹1_000n› num‹0xFFn› num‹.5e-3› num‹1.› . a bad‹3in›");
        row("division", "a / b / c++ / d[0] / (e) /= f", "a / b / c ++ / d [ num‹0› ] / ( e ) /= f");
        // The comment and the line break are skipped when deciding what a slash means: the name a
        // before them makes it a division.
        row("division on the next line", "a // b\n/ c / d", "a rem‹// b› / c / d");
        row("regular expressions", "x = /[/]\\//gi; return /=/", "x = re‹/[/]\\//gi› ; key‹return› re‹/=/›");
        // The parenthesis that closes an if condition is followed by an expression, so the slash
        // starts a regular expression; after (e) in the division row it divides.
        row("after a condition", "if (f(a)) /b/.c", "key‹if› ( f ( a ) ) re‹/b/› . c");
        // Without a closing slash the slash is a plain operator, so the parenthesis after it still
        // closes its pair.
        row("unclosed regular expression", "(/a)", "( / a )");
        // The lexer must know for each closing brace whether it ends an object or a substitution.
        // The escaped \${ stays text, and after the final backtick a slash divides.
        row("nested templates", "`a${ {b: `c${d}`} }\n\\${e}`/2",
            "` tpl‹a› ${ { b : ` tpl‹c› ${ d } ` } } tpl‹\\${e}› ` / num‹2›");
        // A backslash before the line break carries the string on to the next line; without one
        // the string ends with its line and x is a name again.
        row("strings", "'a\\'b' \"c\\\r\nd\" 'open\nx", "str‹'a\\'b'› str‹\"c\\› str‹d\"› str‹'open› x");
        row("comments", "/*/ a\n\nb */ c /**/", "rem‹/*/ a› rem‹b */› c rem‹/**/›");
        // Before a digit, ?. is not chaining: c?.5:d is a conditional with the number .5.
        row("chaining", "a?.b ?? c?.5:d >>>= e", "a ?. b ?? c ? num‹.5› : d >>>= e");
        row("names", "größe 𠮷 \\u0061b this.#p # 😀", "größe 𠮷 \\u0061b key‹this› . own‹#p› bad‹#› bad‹😀›");
        row("keywords as members", "a.\ndefault.class / 2", "a . default . class / num‹2›");
        // A colon alone does not make a key: this before a colon and default: in a switch stay
        // keywords.
        row("keywords as keys", "({class: a ? this : b, default: 1}); case 1: default:",
            "( { class : a ? key‹this› : b , default : num‹1› } ) ; key‹case› num‹1› : key‹default› :");
        row("keywords by context", "for (of of async) async x => static",
            "key‹for› ( of key‹of› async ) key‹async› x => static");
    }

    void lexes()
    {
        QFETCH(QString, code);
        QFETCH(QString, tokens);
        const AnalysedCode analysed(code);
        QStringList described;
        for (const KJSToken& token : allTokens(analysed))
            described.append(describe(token));
        QCOMPARE(described.join(' '), tokens);
    }

    void theTreeNamesMembersAndDeclaredFunctions()
    {
        const AnalysedCode code("x.above\nasync function* f() { a.b?.c = function g() {}.\nd }\nx.below");
        const KJSLint::AstTree tree = code.analysis.parseResult()->tree(1, 2);
        QStringList names;
        for (const KJSLint::AstNode* node : tree.root()->places[0].children) {
            // The comparison serves as an index: a member access has its name in place 1, the
            // other nodes in place 0.
            const KJSLint::AstNode* name = node->places[node->kind == KJSLint::NodeKind::MemberAccess].child;
            names.append(QString::number(int(node->kind)) + code.text(name->start, name->end));
        }
        QCOMPARE(names, QStringList({"68f", "66b", "66c", "66d"}));
    }

    void agreesWithAFreshPass_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QStringList>("pieces");
        const QStringList code{"\n", "\n", "\n", "\r\n", " ", "a",  ".",         "(",    ")",     "[",
                               "]",  "{",  "}",  ",",    "=", "=>", "function ", "let ", "class "};
        QTest::newRow("brackets") << 1u << code;
        // Doubling the code pieces leaves 8 of 46 that can start or upset a string, comment or
        // template, so that these do not swallow nearly all of the text.
        QTest::newRow("text") << 2u << code + code + QStringList{"`", "${", "/*", "*/", "/", "'", "\\", "😀"};
    }

    void agreesWithAFreshPass()
    {
        QFETCH(quint32, seed);
        QFETCH(QStringList, pieces);
        RandomEdits random(seed, pieces);
        AnalysedCode code(random.text(2000));
        // Taken once and kept through all edits, so the same object must notice each change, undo
        // and redo.
        const auto parse = code.analysis.parseResult();

        for (int round = 0; round < 400; ++round) {
            const int action = random.below(8);
            const auto [from, to, text] = random.next(code.document->characterCount() - 1);
            if (action == 0)
                code.document->undo(nullptr, nullptr);
            else if (action == 1)
                code.document->redo(nullptr, nullptr);
            else
                code.replace(from, to, text);

            // Mostly only a part is asked for, so that later edits meet groups in every state.
            const int position = random.below(code.document->characterCount());
            const int firstLine = random.below(code.document->blockCount());
            const Span around = spanOf(parse->bracketPairAround(position));
            if (random.below(3) != 0)
                continue;
            QSet<Span> touching;
            for (const KJSBracketPair& pair : parse->multiLinePairs(firstLine, firstLine + 30))
                touching.insert(spanOf(pair));

            const QString whole = code.document->toPlainText();
            js::LexerState state;
            js::SubstitutionStacks stacks;
            std::vector<js::LexedToken> fresh;
            js::lex(whole, state, stacks, fresh);
            const QVector<KJSToken> tokens = allTokens(code);
            // The sizes come first because the loop indexes both lists by the same number.
            QCOMPARE(size_t(tokens.size()), fresh.size());
            for (int i = 0; i < tokens.size(); ++i) {
                QVERIFY(std::tie(tokens[i].kind, tokens[i].line, tokens[i].start, tokens[i].end)
                        == std::tie(fresh[i].kind, fresh[i].line, fresh[i].start, fresh[i].end));
            }

            std::optional<KJSBracketPair> expectedAround;
            QSet<Span> expectedTouching;
            for (const KJSBracketPair& pair : pairsByWalking(tokens)) {
                // Pairs come in closing order, so the first that encloses the position is the
                // innermost. In (a[b]) position 3 gives the square pair, position 5 the round one.
                if (!expectedAround && pair.opening.end <= position && pair.closing.start >= position)
                    expectedAround = pair;
                if (pair.opening.kind != TokenKind::LeftParenthesis && pair.opening.line < pair.closing.line
                    && pair.opening.line <= firstLine + 30 && pair.closing.line >= firstLine) {
                    expectedTouching.insert(spanOf(pair));
                }
            }
            QCOMPARE(around, spanOf(expectedAround));
            QCOMPARE(touching, expectedTouching);
            QCOMPARE(code.analysis.functions().size(), AnalysedCode(whole).analysis.functionNames().size());
            QCOMPARE(code.analysis.outline().scopes.size(), AnalysedCode(whole).analysis.outline().scopes.size());
        }
    }

    void takesBadInput_data()
    {
        QTest::addColumn<QString>("text");
        const int many = 100000;
        QTest::newRow("a line of 1 MB") << QString("a.b(c);").repeated(150000);
        // A parser that called itself once per level would run out of stack on these repetitions.
        for (const char* piece : {"(", "[\n", "{", "`${", "/[", "a=>", "var{", "var a=", "class a extends(", "f(a,",
                                  "a.", "function f(", "function f(){", "a={b:", "\\u{1"}) {
            QTest::newRow(QByteArray(piece).trimmed()) << QString(piece).repeated(many);
        }
        QTest::newRow("deep and closed") << QString("{\n").repeated(many) + QString("}\n").repeated(many);
        QTest::newRow("unclosed comment") << "/*" + QString("a\n").repeated(many);
        QTest::newRow("NUL and lone surrogates") << QString("a") + QChar(0) + QChar(0xDC00) + "'" + QChar(0xD800);
    }

    void takesBadInput()
    {
        QFETCH(QString, text);
        AnalysedCode code(text);
        const auto parse = code.analysis.parseResult();
        const int middle = text.size() / 2;
        const int line = code.document->findBlock(middle).blockNumber();

        code.replace(middle, middle, "x");
        QVERIFY(!parse->tokensOfLine(line).isEmpty());
        parse->bracketPairAround(middle);
        // In the deep and closed row all 100000 pairs span the window, so the answer has to stay
        // bounded however deep the nesting is.
        QVERIFY(parse->multiLinePairs(line, line + 50).size() < 300);
        code.analysis.functionAt(middle);
        code.analysis.firstRedeclaration();
        code.document->undo(nullptr, nullptr);
        QCOMPARE(code.document->toPlainText(), text);
    }

    void aParseResultOutlivesItsModule()
    {
        const auto parse = AnalysedCode("{\na\n}").analysis.parseResult();
        QVERIFY(parse->tokensOfLine(0).isEmpty() && parse->multiLinePairs(0, 2).isEmpty());
        QVERIFY(!parse->bracketPairAround(1) && parse->tree(0, 2).nodes.size() == 1);
    }
};

ORV_TEST(TokensTest)
#include "tokens_test.moc"
