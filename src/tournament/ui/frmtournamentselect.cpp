#include "tournament/ui/frmtournamentselect.h"

#include <QCheckBox>
#include <QCloseEvent>

#include "base/fileerror.h"
#include "tournament/stageplan.h"
#include "tournament/ui/tournamentselectlayout.h"
#include "widgets/choicegroup.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/pictures.h"

namespace kickdeck {

FrmTournamentSelect::FrmTournamentSelect(const ShellState& shell, ChampionshipValues& values,
                                         Messages& messages, QWidget* parent)
    : ScreenWindow(QStringLiteral("Tournament Select"), kTournamentSelectWidthTwips,
                   kTournamentSelectHeightTwips, parent),
      programFolder_(shell.ProgramFolder), values_(values), messages_(messages) {
    setObjectName(QStringLiteral("frmTournamentSelect"));
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(0x00000000u);
    buildControls(this, tournamentSelectLayout());
    chkRandomize_ = findControl<QCheckBox>(this, QStringLiteral("chkRandomize"));
    Q_ASSERT(chkRandomize_);
    // The box itself stays white with a black tick on the black window.
    QPalette box = chkRandomize_->palette();
    box.setColor(QPalette::Base, Qt::white);
    box.setColor(QPalette::Text, Qt::black);
    chkRandomize_->setPalette(box);
    // The box's text ticks it, as a check box's text does on the desktop.
    auto* text = findControl<Label>(this, QStringLiteral("Label1"));
    Q_ASSERT(text);
    connect(text, &Label::clicked, this, [this] {
        chkRandomize_->setFocus(Qt::MouseFocusReason);
        chkRandomize_->toggle();
    });
    chkRandomize_->setAccessibleName(text->caption());
    std::vector<QWidget*> options;
    for (int n = 1; n <= 2; ++n) {
        auto* option = findControl<ImageBox>(this, indexedName(QStringLiteral("imgOption"), n));
        Q_ASSERT(option);
        option->setCursor(Qt::PointingHandCursor);
        option->setAccessibleName(championshipName(n));
        connect(option, &ImageBox::clicked, this, [this, n] { imgOptionClick(n); });
        options.push_back(option);
    }
    // The two pictures side by side are one stop, the box below them the next.
    new ChoiceGroup(this, options);
    setTabOrder(options.front(), options.back());
    setTabOrder(options.back(), chkRandomize_);
    // The box keeps the focus it had when it was the only control to take
    // it: Space ticks it, as before.
    chkRandomize_->setFocus();
    connect(this, &ScreenWindow::closing, this, [this](QCloseEvent* event) {
        event->accept();
        if (!choiceMade_)
            emit closedWithoutChoice();
    });
    loadPictures(shell.PicturesFolder);
}

QString FrmTournamentSelect::championshipName(int n) const {
    // The picture shows the championship its line of the list starts; the
    // list is read again, and checked, only when the picture is chosen.
    try {
        const std::string name = readChampionship(programFolder_, n).ReservedText;
        if (!name.empty())
            return toQString(name);
    } catch (const FileError&) {
    }
    return QStringLiteral("Championship %1").arg(n);
}

void FrmTournamentSelect::loadPictures(const std::filesystem::path& folder) {
    for (int n = 1; n <= 2; ++n)
        attemptPictureLoad(loadErrors_, [&] {
            findControl<ImageBox>(this, indexedName(QStringLiteral("imgOption"), n))
                ->setPicture(loadPicture(folder, QStringLiteral("ValoIcon%1.jpg").arg(n)));
        });
}

void FrmTournamentSelect::imgOptionClick(int n) {
    if (choiceMade_)
        return;
    // The championship's stages are read here as its start will read them,
    // so a stage file that holds too few is told before any team is picked.
    ChampionshipValues chosen;
    try {
        chooseChampionship(chosen, readChampionship(programFolder_, n), chkRandomize_->isChecked());
        (void)readChampionshipStages(programFolder_, chosen.BaseName, chosen.StageCount,
                                     chosen.ListLine);
    } catch (const FileError& error) {
        // Without its line there is nothing to start: back to the title,
        // the values as they were.
        messages_.error(error.what());
        close();
        return;
    }
    values_ = chosen;
    choiceMade_ = true;
    choice_ = n;
    emit championshipChosen();
}

} // namespace kickdeck
