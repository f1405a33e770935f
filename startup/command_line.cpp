/*
 * Reads the command line with QCommandLineParser before any application object exists, accepting
 * only --help, --version and --state. The result is an Answer: an exit code when the program must
 * end (0 after help or version, 2 after a refusal), or otherwise the start state, which --state
 * may change field by field.
 */
#include "startup/command_line.h"

#include "model/state_text.h"
#include "res/dialog_template.h"
#include "res/version.h"
#include "ui/qt_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void Print(std::FILE* pStream, const QString& szText)
{
    // Converts to the local 8-bit encoding, the same one the arguments are decoded from.
    std::fputs(szText.toLocal8Bit().constData(), pStream);
}

[[nodiscard]] int Refuse(const QString& szWhy)
{
    Print(stderr, QStringLiteral("sinora: %1 See 'sinora --help'.\n").arg(szWhy));
    return 2;
}

} // namespace

command_line::Answer command_line::Read(int argc, char* argv[])
{
    Answer answer{std::nullopt, model::StartWindowState()};
    // With no arguments beyond the program name, the window opens in the default start state.
    if (argc <= 1)
        return answer;

    QStringList listArgs;
    // argv[0] is kept, because the parser takes the first entry as the program name.
    for (int i = 0; i < argc; ++i)
        listArgs.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // "-style" is one unknown option, not the letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        SINORA_SUMMARY ".\n\n"
        "Sinora opens one window: three sliders set R, L and C, and the window shows the\n"
        "impedance, the phase and up to five waveforms. The manual page sinora(1) describes\n"
        "the controls, the keys and the menu."));
    // Qt's own --help-all would list Qt's options, which Sinora refuses; these two are all there is.
    const QCommandLineOption optHelp({QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Show this help and end."));
    const QCommandLineOption optVersion({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Show the version and end."));
    const QCommandLineOption optState(
        QStringLiteral("state"),
        QStringLiteral("Open the window in this state, as the window menu's Copy Link gives it or a\n"
                       "link to the page carries it (e.g. 'r=2.2&l=1&c=0.47&src=i&scale=10&show=vin,vr'):\n"
                       "R, L and C from 0.1 to 10, each moved to the nearest slider position; the source\n"
                       "v or i; the scale 1 or 10; the waveforms shown. A missing field keeps the start;\n"
                       "one that does not fit is left out, and said so."),
        QStringLiteral("text"));
    parser.addOption(optHelp);
    parser.addOption(optVersion);
    parser.addOption(optState);

    // An unknown option, Qt's own among them, or --state without its text makes parse fail; its
    // error text goes into the one refusal line.
    if (!parser.parse(listArgs)) {
        answer.nExitCode = Refuse(parser.errorText());
        return answer;
    }
    if (const QStringList listExtra = parser.positionalArguments(); !listExtra.isEmpty()) {
        // Only the first extra argument is named.
        answer.nExitCode = Refuse(QStringLiteral("Unexpected argument '%1'.").arg(listExtra.front()));
        return answer;
    }
    // Help is checked first, so a command line with both options prints only the help.
    if (parser.isSet(optHelp)) {
        // The help's usage line names the program as it was called, which Qt reads from the
        // application object; a core application needs no display.
        int nArgc = argc;
        // argc is copied because QCoreApplication takes its count by reference.
        const QCoreApplication app(nArgc, argv);
        Print(stdout, parser.helpText());
        answer.nExitCode = 0;
        return answer;
    }
    if (parser.isSet(optVersion)) {
        Print(stdout, QStringLiteral("Sinora %1\n%2\n"
                                     "MIT License: free to use, copy, change and share, with no warranty.\n")
                          .arg(ToQString(res::kVersion), ToQString(res::CopyrightNotice())));
        answer.nExitCode = 0;
        return answer;
    }
    if (parser.isSet(optState)) {
        const QByteArray szState = parser.value(optState).toUtf8();
        // The text is parsed as UTF-8; each field that does not fit yields one problem, printed on
        // its own line.
        model::ReadState read = model::ReadStateText(std::string_view(szState.constData(), static_cast<std::size_t>(szState.size())));
        for (const model::StateProblem& problem : read.vProblems)
            Print(stderr, QStringLiteral("sinora: %1\n").arg(QString::fromStdString(model::ProblemText(problem))));
        // Problems do not end the program: nExitCode stays empty and the window opens with
        // whatever the reader kept.
        answer.stStart = read.state;
    }
    return answer;
}
