#include "teams/ui/frmteamselect.h"

#include "base/fileerror.h"
#include "teams/ui/teamselectlayout.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/pictures.h"
#include "widgets/shapebox.h"

namespace kickdeck {

namespace {

template <class T> T* control(const QWidget* root, const QString& name) {
    T* found = findControl<T>(root, name);
    Q_ASSERT(found);
    return found;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FrmTeamSelect::FrmTeamSelect(const ShellState& shell, const ChampionshipChoice& championship,
                             Messages& messages, QWidget* parent)
    : ScreenWindow(QStringLiteral("Team Select"), kTeamSelectWidthTwips, kTeamSelectHeightTwips,
                   parent),
      logic_(shell.ProgramFolder, shell.ModeWord, championship, messages) {
    setObjectName(QStringLiteral("frmTeamSelect"));
    buildControls(this, teamSelectLayout());
    for (int i = 1; i <= TeamSelection::kLeagueLabels; ++i) {
        lblLeague_[static_cast<size_t>(i)] = control<Label>(this, indexedName("lblLeague", i));
        connect(lblLeague_[static_cast<size_t>(i)], &Label::clicked, this, [this, i] {
            logic_.lblLeagueClick(i);
            render();
        });
    }
    for (int i = 1; i <= TeamSelection::kTeamLabels; ++i) {
        lblTeam_[static_cast<size_t>(i)] = control<Label>(this, indexedName("lblTeam", i));
        picSelected_[static_cast<size_t>(i)] =
            control<ImageBox>(this, indexedName("picSelected", i));
        connect(lblTeam_[static_cast<size_t>(i)], &Label::clicked, this, [this, i] {
            logic_.lblTeamClick(i);
            render();
        });
    }
    lblPlayerNumber_ = control<Label>(this, QStringLiteral("lblPlayerNumber"));
    lblChosenTeam_ = control<Label>(this, QStringLiteral("lblChosenTeam"));
    lblSkill_ = control<Label>(this, QStringLiteral("lblSkill"));
    shpShirt_ = control<ShapeBox>(this, QStringLiteral("shpShirt"));
    shpShorts_ = control<ShapeBox>(this, QStringLiteral("shpShorts"));
    cmdBack_ = control<HoverCommand>(this, QStringLiteral("cmdBack"));
    cmdConfirm_ = control<HoverCommand>(this, QStringLiteral("cmdConfirm"));
    connect(cmdConfirm_, &HoverCommand::Click, this, [this] { after(logic_.cmdConfirmClick()); });
    connect(cmdBack_, &HoverCommand::Click, this, [this] { after(logic_.cmdBackClick()); });

    loadPictures(shell.PicturesFolder);
    logic_.Load();
    render();
    // Only once the load has succeeded: a screen that failed is simply
    // destroyed by its opener.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FrmTeamSelect::loadPictures(const std::filesystem::path& folder) {
    auto attempt = [this](auto&& load) {
        try {
            load();
        } catch (const FileError& error) {
            loadErrors_.push_back(error.what());
        }
    };
    attempt([&] { setBackgroundPicture(loadPicture(folder, QStringLiteral("Back1.jpg"))); });
    attempt([&] {
        const HoverPicture back = HoverPicture::load(folder, QStringLiteral("OptionBack.bmp"));
        cmdBack_->setBGPicture(back);
        cmdConfirm_->setBGPicture(back);
    });
    attempt([&] { cpuIcon_ = loadPicture(folder, QStringLiteral("CPU.gif")); });
    attempt([&] { humanIcon_ = loadPicture(folder, QStringLiteral("Human.gif")); });
}

void FrmTeamSelect::after(TeamSelectNext next) {
    render();
    if (next != TeamSelectNext::Stay)
        emit finished(next);
}

void FrmTeamSelect::render() {
    const TeamSelectionView& v = logic_.view();
    for (int i = 1; i <= TeamSelection::kLeagueLabels; ++i) {
        const TeamSelectLabel& spec = v.lblLeague[static_cast<size_t>(i)];
        Label* label = lblLeague_[static_cast<size_t>(i)];
        label->setCaption(qs(spec.caption));
        label->setVisible(spec.visible);
    }
    for (int i = 1; i <= TeamSelection::kTeamLabels; ++i) {
        const TeamSelectLabel& spec = v.lblTeam[static_cast<size_t>(i)];
        Label* label = lblTeam_[static_cast<size_t>(i)];
        label->setCaption(qs(spec.caption));
        if (spec.visible) {
            label->setBackColor(spec.backColour);
            label->setForeColor(spec.foreColour);
        }
        label->setVisible(spec.visible);
        const std::string& icon = v.picSelected[static_cast<size_t>(i)];
        ImageBox* box = picSelected_[static_cast<size_t>(i)];
        if (!icon.empty())
            box->setPicture(icon == "Human.gif" ? humanIcon_ : cpuIcon_);
        box->setVisible(!icon.empty());
    }
    lblPlayerNumber_->setCaption(qs(v.lblPlayerNumber));
    lblChosenTeam_->setCaption(qs(v.lblChosenTeam));
    lblSkill_->setCaption(qs(v.lblSkill));
    lblSkill_->setVisible(v.lblSkillVisible);
    shpShirt_->setFillColor(v.shpShirt);
    shpShirt_->setOutlineColor(v.shpShirt);
    shpShorts_->setFillColor(v.shpShorts);
    shpShorts_->setOutlineColor(v.shpShorts);
    shpShirt_->setVisible(v.swatchesVisible);
    shpShorts_->setVisible(v.swatchesVisible);
    cmdConfirm_->setEnabled(v.cmdConfirmEnabled);
}

} // namespace kickdeck
