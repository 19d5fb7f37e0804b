// Every layout and answer key goes through the same check as at build time, and each kind
// of fault in a data file is reported by file, key and value, never as a crash or a
// silent default.
#include "forms/data_error.h"
#include "shell/application.h"
#include "shell/catalogue.h"
#include "support/test_main.h"
#include "support/verdict_watcher.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using testsupport::VerdictWatcher;

namespace {

// A copy of the program's data with one text replaced in one file.
class BrokenCopy {
public:
    // Copies the data tree into a temporary folder under the same relative paths, then swaps one
    // text in one of the copies. Each early return leaves replaced_ false, so a test must check
    // replaced() before it relies on the copy being broken.
    BrokenCopy(const QString& file, const QString& from, const QString& to) {
        const QString source = QStringLiteral(QUIZ_SOURCE_DIR "/");
        QDirIterator files(source, {QStringLiteral("*.json"), QStringLiteral("*.svg")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The source path ends in a slash, so cutting it off leaves a path such as
            // "shell/layouts/about.json" with no slash in front, which filePath() then joins to
            // the temporary folder.
            const QString relative = path.mid(source.size());
            // QFile::copy does not create folders, so without this step a file in a subfolder
            // would be left out of the copy.
            QDir().mkpath(QFileInfo(folder_.filePath(relative)).path());
            QFile::copy(path, folder_.filePath(relative));
        }
        QFile broken(folder_.filePath(file));
        if (!broken.open(QIODevice::ReadOnly))
            return;
        QString text = QString::fromUtf8(broken.readAll());
        broken.close();
        // Only the first occurrence is replaced. A text that occurs several times in a file
        // therefore breaks the first control or term that has it, and the expected key in the test
        // row must name that one.
        const qsizetype at = text.indexOf(from);
        if (at < 0)
            return;
        text.replace(at, from.size(), to);
        // QFile::copy carries over the permissions of its source, so a copy taken from a read-only
        // tree could not be opened for writing. Once it is removed, opening it creates a new file.
        broken.remove();
        if (broken.open(QIODevice::WriteOnly))
            replaced_ = broken.write(text.toUtf8()) > 0;
    }
    bool replaced() const { return replaced_; }
    // The path is good only while this object lives, because QTemporaryDir deletes the folder when
    // it is destroyed.
    QString root() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool replaced_ = false;
};

// These prefixes end in a slash and are relative to the data root, the form in which a fault is
// expected to name its file.
const QString Sets = QStringLiteral("quizzes/sets_graphs_statements/");
const QString Algorithms = QStringLiteral("quizzes/algorithms/");
const QString Objects = QStringLiteral("quizzes/object_composition/");

} // namespace

class DataCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reads the data twice, once from the resources built into the program and once from the
    // source tree, and expects the same 22 screens from both.
    void everyFileOfTheProgramPasses() {
        for (const QString& root : {QStringLiteral(":/"), QStringLiteral(QUIZ_SOURCE_DIR)}) {
            try {
                const shell::Catalogue catalogue = shell::Catalogue::read(root);
                QCOMPARE(catalogue.screenNames().size(), 22);
            } catch (const forms::DataError& fault) {
                // A fault is turned into a test failure that carries its own message, so the
                // output says which file and key to mend.
                QFAIL(qPrintable(fault.message()));
            }
        }
    }

    // The three tests as the chooser offers them, chained from the data.
    void theRoutesOfTheThreeTests() {
        const shell::Catalogue catalogue = shell::Catalogue::read(QStringLiteral(":/"));
        const QList<shell::TestRoute>& routes = catalogue.routes();
        // QCOMPARE leaves the test function on a mismatch, so the indexing by i below stays within
        // the list.
        QCOMPARE(routes.size(), 3);
        // Each row holds topic, intro, start button, tasks and results. The tasks are joined by
        // blanks into one string, so a single comparison covers their names, number and order.
        const QStringList expected[3] = {
            {"Image1", "Form1", "Command1", "Form2 Form3 Form4 Form5", "Form6"},
            {"Image2", "Множества", "Command1", "Вторая Третья Четвертая Пятая Шестая", "Седьмая"},
            {"Image3", "Form7", "Command1", "Form8 Form9 Form11 Form12", "Form13"}};
        for (int i = 0; i < 3; ++i) {
            const shell::TestRoute& route = routes.at(i);
            QCOMPARE((QStringList{route.topic, route.intro, route.startButton,
                                  route.tasks.join(QLatin1Char(' ')), route.results}),
                     expected[i]);
        }
    }

    // Each row gives the file to break, the text to find, its replacement, and the key and value
    // the fault must report. Controls appear in a key by name, as in controls[Label1].kind, while
    // other lists use an index from zero, as in terms[0].boxes[0].
    void aFaultIsReportedByFileKeyAndValue_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString about = QStringLiteral("shell/layouts/about.json");
        const QString title = QStringLiteral("shell/layouts/title.json");
        const QString chooser = QStringLiteral("shell/layouts/topic_chooser.json");
        const QString sixth = Algorithms + QStringLiteral("answers/forgotten_step.json");
        const QString berries = Algorithms + QStringLiteral("layouts/berries.json");
        const QString birds = Objects + QStringLiteral("layouts/birds.json");
        const QString banana = Algorithms + QStringLiteral("answers/banana.json");
        const QString diagram = Sets + QStringLiteral("layouts/three_sets.json");
        // The texts are decoded as UTF-8 because some rows hold Cyrillic screen names.
        auto row = [](const char* name, const QString& file, const char* from, const char* to,
                      const char* key, const char* value) {
            QTest::newRow(name) << file << QString::fromUtf8(from) << QString::fromUtf8(to)
                                << QString::fromUtf8(key) << QString::fromUtf8(value);
        };
        row("unknown control kind", about, R"("kind": "label")", R"("kind": "lable")",
            "controls[Label1].kind", "lable");
        row("a key judging a box that is not there", sixth, R"("Text1")", R"("Text70")",
            "terms[0].boxes[0]", "Text70");
        row("a key judging with a button that is not there", sixth, R"("Command2")",
            R"("Command9")", "button", "Command9");
        row("a key judging a label as a box", sixth, R"("Text1")", R"("Label1")",
            "terms[0].boxes[0]", "Label1");
        row("unknown verdict order", sixth, "showThenCount", "showThenCounts", "order",
            "showThenCounts");
        row("a key leading to no screen", sixth, R"("Седьмая")", R"("Седьмой")", "next", "Седьмой");
        // The reported value is empty because the faulty literal is itself empty, and the key
        // stops at the accepts list without an index.
        row("an empty accepted literal", sixth, R"(["3"])", R"([""])", "terms[0].accepts", "");
        row("unknown shape", berries, R"("shape": "oval")", R"("shape": "ovall")",
            "controls[Shape5].shape", "ovall");
        row("unknown pen mode", birds, R"("penMode": "mask")", R"("penMode": "maks")",
            "controls[Shape1].penMode", "maks");
        row("unknown alignment", about, R"("transparent": true)",
            R"("transparent": true, "align": "centre")", "controls[Label1].align", "centre");
        row("unknown cursor", about, R"("cursor": "hand")", R"("cursor": "hnad")",
            "controls[Command1].cursor", "hnad");
        row("unknown screen cursor", title, R"("cursor": "handNoImage")",
            R"("cursor": "handNoImages")", "cursor", "handNoImages");
        // The replacement drops one F, leaving 00C0FFF, seven digits where the notation has eight.
        row("a colour of seven digits", about, "&H00C0FFFF&", "&H00C0FFF&", "backColor",
            "&H00C0FFF&");
        row("an unknown system colour", about, "&H00C0FFFF&", "&H80000099&", "backColor",
            "&H80000099&");
        // A faulty array is reported as compact JSON, so the expected value has no blanks after
        // its commas although the file has them.
        row("a place of three numbers", about, "[7440, 12840, 4335, 1095]", "[7440, 12840, 4335]",
            "controls[Command1].place", "[7440,12840,4335]");
        row("an end point of one number", diagram, R"("from": [14520, 5880])", R"("from": [14520])",
            "controls[Line8].from", "[14520]");
        // The misspelt key is added beside a correct one, so the layout lacks nothing and the
        // fault can only come from the extra key.
        row("an unknown key", about, R"("transparent": true)",
            R"("transparent": true, "hiden": true)", "controls[Label1].hiden", "true");
        row("an unknown font family", about, R"(["Arial", 21.75, true])",
            R"(["Arail", 21.75, true])", "controls[Command1].font", "Arail");
        // With "6" taken out, one accepted number is left for a group that needs two. The fault
        // lies with the whole list, so all of it is the value.
        row("a free-order group with a box more than numbers", banana,
            R"("anyOrder": true, "accepts": ["5", "6"])", R"("anyOrder": true, "accepts": ["5"])",
            "terms[4].accepts", R"(["5"])");
        row("a number twice in a free-order group", banana, R"("accepts": ["5", "6"])",
            R"("accepts": ["5", "5"])", "terms[4].accepts", R"(["5","5"])");
        // Renaming the label makes two controls called Command1. The fault belongs to the list and
        // not to either entry, hence the bare key "controls".
        row("two controls of one name", about, R"("name": "Label1")", R"("name": "Command1")",
            "controls", "Command1");
        row("a click on no control", chooser, R"("Image1": "switchTo Form1")",
            R"("Image9": "switchTo Form1")", "clicks.Image9", "Image9");
        // An unknown target reports just the screen name, Form99, whereas the unknown command in
        // the next row reports the whole text, "goTo Form1".
        row("a click to no screen", chooser, R"("Image1": "switchTo Form1")",
            R"("Image1": "switchTo Form99")", "clicks.Image1", "Form99");
        row("an unknown click command", chooser, R"("Image1": "switchTo Form1")",
            R"("Image1": "goTo Form1")", "clicks.Image1", "goTo Form1");
        row("a tab order naming no control", about, R"("tabOrder": ["Command1"])",
            R"("tabOrder": ["Command9"])", "tabOrder[0]", "Command9");
        row("a tab order naming a label", about, R"("tabOrder": ["Command1"])",
            R"("tabOrder": ["Label1"])", "tabOrder[0]", "Label1");
        row("a reveal by no timer", title, R"("Timer1": "Label1")", R"("Timer9": "Label1")",
            "reveals.Timer9", "Timer9");
        row("a reveal of no control", title, R"("Timer1": "Label1")", R"("Timer1": "Label9")",
            "reveals.Timer1", "Label9");
        // The searched text stops before the closing bracket, so it matches whether or not more
        // timers follow Timer1 in the list.
        row("a load starting a button", title, R"("loadStartsTimers": ["Timer1")",
            R"("loadStartsTimers": ["Command1")", "loadStartsTimers[0]", "Command1");
        row("a picture that is not there", about, R"("backColor": "&H00C0FFFF&")",
            R"("backColor": "&H00C0FFFF&", "picture": "shell/pictures/nothing.svg")", "picture",
            "shell/pictures/nothing.svg");
        // Renaming the key makes gradeBase missing and gradeBaze unknown at once. The missing key
        // is the one expected in the report, with an empty value since there is nothing to quote.
        row("a results screen without its grade base",
            QStringLiteral("scoring/layouts/results_sets.json"), R"("gradeBase": 5)",
            R"("gradeBaze": 5)", "gradeBase", "");
    }
    void aFaultIsReportedByFileKeyAndValue() {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const BrokenCopy copy(file, from, to);
        // If a data file is edited so that the searched text is gone, the row fails here and names
        // that text, instead of reading an unbroken copy.
        QVERIFY2(copy.replaced(), qPrintable(QStringLiteral("no %1 in %2").arg(from, file)));
        try {
            shell::Catalogue::read(copy.root());
            // Reached only when read() returns normally, which means that the fault was accepted.
            QFAIL("the fault went unseen");
        } catch (const forms::DataError& fault) {
            // The file is expected relative to the root, without the path of the temporary folder.
            QCOMPARE(fault.file(), file);
            QCOMPARE(fault.key(), key);
            QCOMPARE(fault.value(), value);
        }
    }

    // Where the program reads its data, a fault is said in a message box and on the error
    // stream, and the program does not go on.
    void theProgramReportsAFaultWhereItReadsTheData() {
        const BrokenCopy copy(QStringLiteral("shell/layouts/about.json"),
                              QStringLiteral(R"("kind": "label")"),
                              QStringLiteral(R"("kind": "lable")"));
        QVERIFY(copy.replaced());
        VerdictWatcher watcher;
        // The read runs inside the callable, so the fault is raised within readingData, which must
        // answer it with false and one critical box instead of letting the exception out.
        QVERIFY(!shell::readingData([&] { shell::Catalogue::read(copy.root()); }));
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
        QVERIFY2(watcher.boxes[0].text.contains(
                     QStringLiteral("shell/layouts/about.json: controls[Label1].kind")),
                 qPrintable(watcher.boxes[0].text));
        QVERIFY(watcher.boxes[0].text.contains(QStringLiteral("\"lable\"")));
    }
};

QUIZ_TEST_MAIN(DataCheckTest)
#include "test_data_check.moc"
