/*
 * Builds the team-selection window from its layout table, connects the controls to the
 * TeamSelection logic and copies the logic's view onto them. A division or team click goes to the
 * logic first, then render() redraws the screen from logic_.view(), so the logic and not the
 * widgets holds what is chosen. The two bottom buttons go through after(), which also emits
 * finished() when the answer is anything but Stay. Construction runs in a fixed order (controls,
 * keyboard groups, pictures, the logic's load) because render() relies on all of them.
 */
#include "teams/ui/frmteamselect.h"

#include "teams/ui/teamselectlayout.h"
#include "widgets/accessibility.h"
#include "widgets/choicegroup.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/label.h"
#include "widgets/pictures.h"
#include "widgets/shapebox.h"

namespace kickdeck {

FrmTeamSelect::FrmTeamSelect(const ShellState& shell, const ChampionshipChoice& championship,
                             Messages& messages, QWidget* parent)
    : ScreenWindow(QStringLiteral("Team Select"), kTeamSelectWidthTwips, kTeamSelectHeightTwips,
                   parent),
      logic_(shell.ProgramFolder, shell.ModeWord, championship, messages) {
    setObjectName(QStringLiteral("frmTeamSelect"));
    buildControls(this, teamSelectLayout());
    // Numbers run from 1 as in the view, so element 0 of each pointer array stays null and must
    // not be used.
    for (int i = 1; i <= TeamSelection::kLeagueLabels; ++i) {
        lblLeague_[static_cast<size_t>(i)] =
            requireControl<Label>(this, indexedName("lblLeague", i));
        // The number is captured by value because the loop variable is gone by the time a click
        // arrives. Passing this as the context ends the connection with the window.
        connect(lblLeague_[static_cast<size_t>(i)], &Label::clicked, this, [this, i] {
            logic_.lblLeagueClick(i);
            render();
        });
    }
    for (int i = 1; i <= TeamSelection::kTeamLabels; ++i) {
        lblTeam_[static_cast<size_t>(i)] = requireControl<Label>(this, indexedName("lblTeam", i));
        picSelected_[static_cast<size_t>(i)] =
            requireControl<ImageBox>(this, indexedName("picSelected", i));
        connect(lblTeam_[static_cast<size_t>(i)], &Label::clicked, this, [this, i] {
            logic_.lblTeamClick(i);
            render();
        });
    }
    lblPlayerNumber_ = requireControl<Label>(this, QStringLiteral("lblPlayerNumber"));
    lblChosenTeam_ = requireControl<Label>(this, QStringLiteral("lblChosenTeam"));
    lblSkill_ = requireControl<Label>(this, QStringLiteral("lblSkill"));
    shpShirt_ = requireControl<ShapeBox>(this, QStringLiteral("shpShirt"));
    shpShorts_ = requireControl<ShapeBox>(this, QStringLiteral("shpShorts"));
    // The swatches carry no caption, so a screen reader needs these names to tell them apart.
    shpShirt_->setAccessibleName(QStringLiteral("Shirt colour"));
    shpShorts_->setAccessibleName(QStringLiteral("Shorts colour"));
    cmdBack_ = requireControl<HoverCommand>(this, QStringLiteral("cmdBack"));
    cmdConfirm_ = requireControl<HoverCommand>(this, QStringLiteral("cmdConfirm"));
    connect(cmdConfirm_, &HoverCommand::Click, this, [this] { after(logic_.cmdConfirmClick()); });
    connect(cmdBack_, &HoverCommand::Click, this, [this] { after(logic_.cmdBackClick()); });

    buildKeyboard();

    loadPictures(shell.PicturesFolder);
    logic_.Load();
    render();
    // render() has already set the current division; the team group starts at index 0, which is
    // team 1.
    teams_->setCurrent(0);
    // Only once the load has succeeded: a screen that failed is simply
    // destroyed by its opener.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FrmTeamSelect::buildKeyboard() {
    // Down the division column as it stands on screen (division 1 at the
    // foot), then down the teams, then the two buttons along the bottom.
    std::vector<QWidget*> leagues;
    for (int i : {2, 3, 4, 5, 6, 1})
        leagues.push_back(lblLeague_[static_cast<size_t>(i)]);
    std::vector<QWidget*> teams;
    for (int i = 1; i <= TeamSelection::kTeamLabels; ++i)
        teams.push_back(lblTeam_[static_cast<size_t>(i)]);
    // Copied before the two lists are moved into their groups below, because the tab chain needs
    // them joined with the buttons.
    std::vector<QWidget*> order = leagues;
    order.insert(order.end(), teams.begin(), teams.end());
    order.push_back(cmdBack_);
    order.push_back(cmdConfirm_);
    leagues_ = new ChoiceGroup(this, std::move(leagues));
    teams_ = new ChoiceGroup(this, std::move(teams));
    // Each call links one neighbouring pair, so the calls must run from front to back. Stopping at
    // i + 1 keeps order[i + 1] inside the list.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // No division is checked yet; render() marks the one on show once the logic has loaded.
    for (int i = 1; i <= TeamSelection::kLeagueLabels; ++i)
        setAccessibleChecked(lblLeague_[static_cast<size_t>(i)], true, false, true);
    // The screen still opens with the focus on Back, where it always was.
    cmdBack_->setFocus();
}

// Each picture gets its own attempt, so one that fails adds its error to loadErrors_ and the rest
// are still tried.
void FrmTeamSelect::loadPictures(const std::filesystem::path& folder) {
    auto attempt = [this](auto&& load) { attemptPictureLoad(loadErrors_, load); };
    attempt([&] { setBackgroundPicture(loadPicture(folder, QStringLiteral("Back1.jpg"))); });
    attempt([&] {
        // Loaded once for both buttons and before either is touched, so a failure leaves the two
        // looking alike.
        const HoverPicture back = HoverPicture::load(folder, QStringLiteral("OptionBack.bmp"));
        cmdBack_->setBGPicture(back);
        cmdConfirm_->setBGPicture(back);
    });
    attempt([&] { cpuIcon_ = loadPicture(folder, QStringLiteral("CPU.gif")); });
    attempt([&] { humanIcon_ = loadPicture(folder, QStringLiteral("Human.gif")); });
}

// Draws first and emits last, so nothing here uses the window after a receiver of finished() has
// acted on it.
void FrmTeamSelect::after(TeamSelectNext next) {
    render();
    if (next != TeamSelectNext::Stay)
        emit finished(next);
}

// Copies the whole view each time instead of tracking changes, so it can be called again at any
// moment after construction. It needs leagues_ and the two icons to be set up beforehand.
void FrmTeamSelect::render() {
    const TeamSelectionView& v = logic_.view();
    for (int i = 1; i <= TeamSelection::kLeagueLabels; ++i) {
        const TeamSelectLabel& spec = v.lblLeague[static_cast<size_t>(i)];
        Label* label = lblLeague_[static_cast<size_t>(i)];
        label->setCaption(toQString(spec.caption));
        label->setVisible(spec.visible);
        // The division whose teams are listed reads as the checked one.
        const bool onShow = i == logic_.CurrentDivision();
        setAccessibleChecked(label, true, onShow, true);
        // Turns a division number into its index in the group, which buildKeyboard() filled as 2,
        // 3, 4, 5, 6, 1. Division 2 gives 0, division 6 gives 4 and division 1, last in the list,
        // gives 5. A change to that order must be made here too.
        if (onShow)
            leagues_->setCurrent(i == 1 ? 5 : i - 2);
    }
    for (int i = 1; i <= TeamSelection::kTeamLabels; ++i) {
        const TeamSelectLabel& spec = v.lblTeam[static_cast<size_t>(i)];
        Label* label = lblTeam_[static_cast<size_t>(i)];
        label->setCaption(toQString(spec.caption));
        // Colours are set before the label is shown; a hidden label keeps its earlier ones, as the
        // view's colours matter just for visible teams.
        if (spec.visible) {
            label->setBackColor(spec.backColour);
            label->setForeColor(spec.foreColour);
        }
        label->setVisible(spec.visible);
        const std::string& icon = v.picSelected[static_cast<size_t>(i)];
        ImageBox* box = picSelected_[static_cast<size_t>(i)];
        // Any icon name other than Human.gif is drawn as the computer's. With an empty name the
        // old picture stays in the box, which is hidden below.
        if (!icon.empty())
            box->setPicture(icon == "Human.gif" ? humanIcon_ : cpuIcon_);
        box->setVisible(!icon.empty());
        // A screen reader hears the icon with the team: who plays it.
        const QString controller = icon.empty()          ? QString()
                                   : icon == "Human.gif" ? QStringLiteral("human controlled")
                                                         : QStringLiteral("computer controlled");
        if (box->accessibleName() != controller)
            box->setAccessibleName(controller);
        // Built from the caption set above, so a team captioned Rovers with the human icon is read
        // as "Rovers, human controlled". Without an icon the caption stands alone.
        const QString name = controller.isEmpty()
                                 ? label->caption()
                                 : label->caption() + QStringLiteral(", ") + controller;
        // Written just when it differs, so a redraw that changes nothing does not set the same
        // name again.
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
        // A team counts as checked when it has a controller icon, whichever of the two it is.
        setAccessibleChecked(label, true, !icon.empty());
    }
    lblPlayerNumber_->setCaption(toQString(v.lblPlayerNumber));
    lblChosenTeam_->setCaption(toQString(v.lblChosenTeam));
    lblSkill_->setCaption(toQString(v.lblSkill));
    lblSkill_->setVisible(v.lblSkillVisible);
    // Outline and fill take the same colour, so each swatch shows as one solid block.
    shpShirt_->setFillColor(v.shpShirt);
    shpShirt_->setOutlineColor(v.shpShirt);
    shpShorts_->setFillColor(v.shpShorts);
    shpShorts_->setOutlineColor(v.shpShorts);
    shpShirt_->setVisible(v.swatchesVisible);
    shpShorts_->setVisible(v.swatchesVisible);
    cmdConfirm_->setEnabled(v.cmdConfirmEnabled);
}

} // namespace kickdeck
