#include "startup/command_line.h"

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
    std::fputs(szText.toLocal8Bit().constData(), pStream);
}

[[nodiscard]] int Refuse(const QString& szWhy)
{
    Print(stderr, QStringLiteral("sinora: %1 See 'sinora --help'.\n").arg(szWhy));
    return 2;
}

} // namespace

std::optional<int> command_line::Answer(int argc, char* argv[])
{
    if (argc <= 1)
        return std::nullopt;

    QStringList listArgs;
    for (int i = 0; i < argc; ++i)
        listArgs.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // "-style" is one unknown option, not the letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        SINORA_SUMMARY ".\n\n"
        "Sinora opens one window and takes no other arguments: three sliders set R, L and C,\n"
        "and the window shows the impedance, the phase and up to five waveforms. The manual\n"
        "page sinora(1) describes the controls, the keys and the menu."));
    // Qt's own --help-all would list Qt's options, which Sinora refuses; these two are all there is.
    const QCommandLineOption optHelp({QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Show this help and end."));
    const QCommandLineOption optVersion({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Show the version and end."));
    parser.addOption(optHelp);
    parser.addOption(optVersion);

    if (!parser.parse(listArgs))
        return Refuse(parser.errorText());
    if (const QStringList listExtra = parser.positionalArguments(); !listExtra.isEmpty())
        return Refuse(QStringLiteral("Unexpected argument '%1'.").arg(listExtra.front()));
    if (parser.isSet(optHelp)) {
        // The help's usage line names the program as it was called, which Qt reads from the
        // application object; a core application needs no display.
        int nArgc = argc;
        const QCoreApplication app(nArgc, argv);
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(optVersion)) {
        Print(stdout, QStringLiteral("Sinora %1\n%2\n"
                                     "MIT License: free to use, copy, change and share, with no warranty.\n")
                          .arg(ToQString(res::kVersion), ToQString(res::CopyrightNotice())));
        return 0;
    }
    return std::nullopt;
}
