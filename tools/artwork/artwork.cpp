#include "artwork.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <functional>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "bmpfile.h"
#include "cardfaces.h"
#include "commandicons.h"
#include "contactsheet.h"
#include "giffile.h"
#include "penaltygoal.h"
#include "pictureset.h"
#include "shell/cardsets.h"
#include "trophies.h"

namespace kickdeck::artwork {
namespace fs = std::filesystem;

const std::vector<CardsetInfo>& cardsets() {
    static const std::vector<CardsetInfo> sets = {
        {"Classic", "Classic", "Kickdeck",
         "Bright daylight cards with the kind of each card on a band of its colour.",
         daylightStyle()},
        {"Floodlight", "Floodlight", "Kickdeck Studio",
         "Night match cards under the lights, lettered in neon on a dark face.", floodlitStyle()},
    };
    return sets;
}

const std::vector<const char*>& cardsetPictureNames() {
    // The cardset screen's own table, so a picture it looks for is always
    // one the generator draws.
    static const std::vector<const char*> names(cardsetPictureFiles().begin() + 1,
                                                cardsetPictureFiles().end());
    return names;
}

const std::vector<int>& pictureScales() {
    static const std::vector<int> scales = {1, 2};
    return scales;
}

fs::path scaledName(const fs::path& relative, int scale) {
    if (scale == 1)
        return relative;
    fs::path name = relative.stem();
    name += "@" + std::to_string(scale) + "x";
    name += relative.extension();
    return relative.parent_path() / name;
}

const std::vector<const char*>& pictureSetNames() {
    static const std::vector<const char*> names = {
        "Back1.jpg",    "Back2.jpg",     "title.gif",     "OptionBack.bmp",
        "PinkBack.bmp", "CPU.gif",       "Human.gif",     "CardBack.bmp",
        "football.gif", "ValoIcon1.jpg", "ValoIcon2.jpg", "PenaltyBack.jpg",
        "PenBall.gif",  "PenGlove.gif",  "PenSave.gif",   "HumanMarker.gif"};
    return names;
}

namespace {

const char* kBackdrop = "Stadium";

std::string nameOf(const fs::path& p) {
    return p.generic_string();
}

void ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw FileError(nameOf(folder), 0, "a folder that can be created (" + ec.message() + ")");
}

// What a reader that ignores a BMP's alpha channel shows in the clear
// corners of the card back: the deep green of the pitch the cards lie on.
const QColor kPitchGreen(26, 76, 36);

// Writes in the format the name's extension says. Pictures that stand on
// others keep their clear parts (a GIF's transparent colour, a BMP's alpha
// channel); the rest are opaque.
void savePicture(const QImage& image, const fs::path& path, bool transparent) {
    ensureFolder(path.parent_path());
    const QString file = QString::fromStdString(path.string());
    const std::string ext = path.extension().string();
    if (ext == ".gif") {
        writeGif(image, file, transparent);
        return;
    }
    if (ext == ".bmp" && transparent) {
        writeBmpWithAlpha(image, file, kPitchGreen);
        return;
    }
    const QString temp = file + ".part";
    bool ok = false;
    if (ext == ".jpg")
        ok = image.convertToFormat(QImage::Format_RGB32).save(temp, "JPG", 92);
    else if (ext == ".bmp")
        ok = image.convertToFormat(QImage::Format_RGB888).save(temp, "BMP");
    if (ok) {
        QFile::remove(file);
        ok = QFile::rename(temp, file);
    }
    if (!ok) {
        QFile::remove(temp);
        throw FileError(nameOf(path), 0, "a picture file that can be written");
    }
}

QImage cardsetPicture(const std::string& name, const CardStyle& style, double scale) {
    for (const CardFace& face : cardFaces())
        if (name == face.file)
            return drawCard(face, style, scale);
    if (name.size() == 10 && name.substr(1) == "Skill.gif")
        return drawSkillCard(name[0] - '0', style, scale);
    static const std::pair<const char*, Command> commands[] = {
        {"AllOutAttack.bmp", Command::AllOutAttack},
        {"Possession.bmp", Command::Possession},
        {"Offside.bmp", Command::Offside},
        {"Sub.bmp", Command::Sub},
        {"Time.bmp", Command::Time}};
    for (const auto& [file, command] : commands)
        if (name == file)
            return drawCommandIcon(command, style, scale);
    return QImage();
}

// One delivered picture: where it goes, how it is drawn at a scale, and
// whether it keeps its clear parts.
struct Picture {
    QString group;
    fs::path relative;
    std::function<QImage(double scale)> draw;
    bool transparent;
};

std::vector<Picture> backdropPictures() {
    const QString group = QStringLiteral("Picture set: pictures/%1/").arg(kBackdrop);
    const fs::path folder = fs::path("pictures") / kBackdrop;
    struct Drawn {
        const char* name;
        std::function<QImage(double scale)> draw;
        bool transparent; // stands on something else and keeps its clear parts
    };
    const Drawn drawn[] = {
        {"Back1.jpg", drawBack1, false},
        {"Back2.jpg", drawBack2, false},
        {"title.gif", drawTitle, true},
        {"OptionBack.bmp", drawOptionBack, false},
        {"PinkBack.bmp", drawPinkBack, false},
        {"CPU.gif", drawCpuIcon, true},
        {"Human.gif", drawHumanIcon, true},
        {"CardBack.bmp", drawCardBack, true},
        {"football.gif", drawFixtureMarker, true},
        {"HumanMarker.gif", drawHumanMarker, true},
        {"ValoIcon1.jpg", [](double scale) { return drawChampionshipIcon(1, scale); }, false},
        {"ValoIcon2.jpg", [](double scale) { return drawChampionshipIcon(2, scale); }, false},
        {"PenaltyBack.jpg", drawPenaltyBack, false},
        {"PenBall.gif", drawPenBall, true},
        {"PenGlove.gif", drawPenGlove, true},
        {"PenSave.gif", drawPenSave, true},
    };
    std::vector<Picture> pictures;
    for (const Drawn& d : drawn)
        pictures.push_back({group, folder / d.name, d.draw, d.transparent});
    return pictures;
}

std::vector<Picture> cardsetPictures(const CardsetInfo& set) {
    const QString group = QStringLiteral("Cardset: cards/%1/").arg(set.folder);
    const fs::path folder = fs::path("cards") / set.folder;
    std::vector<Picture> pictures;
    for (const char* name : cardsetPictureNames()) {
        const std::string file = name;
        const CardStyle style = set.style;
        // Cards have rounded corners that show the pitch beneath; the
        // command pictures keep their yellow key instead.
        pictures.push_back(
            {group, folder / name,
             [file, style](double scale) { return cardsetPicture(file, style, scale); },
             fs::path(name).extension() == ".gif"});
    }
    return pictures;
}

std::vector<Picture> trophyPictures() {
    return {{"Trophies: Cups/", "Cups/ValoCup.gif",
             [](double scale) { return drawTrophy(false, scale); }, true},
            {"Trophies: Cups/", "Cups/ValoCupFull.gif",
             [](double scale) { return drawTrophy(true, scale); }, true}};
}

// Reads the guide and checks it before anything is written.
std::string readReadme(const fs::path& source) {
    const std::string text = readWholeFile(source);
    // The guide is shown by the game's own viewer: it must stand alone.
    std::string lower = text;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("<html") == std::string::npos)
        throw FileError(nameOf(source), 0, "an HTML document");
    for (const char* banned : {"<script", "http:", "https:", "<iframe", "<object", "<embed"})
        if (lower.find(banned) != std::string::npos)
            throw FileError(nameOf(source), 0,
                            std::string("a plain page without ") + banned + " in it");
    return text;
}

} // namespace

std::vector<WrittenFile> generateArtwork(const ArtworkPaths& paths) {
    std::vector<WrittenFile> written;
    const std::string readme =
        paths.readmeSource.empty() ? std::string() : readReadme(paths.readmeSource);
    const fs::path pictures = fs::path("pictures") / kBackdrop;
    std::vector<Picture> all = backdropPictures();
    for (const CardsetInfo& set : cardsets()) {
        for (Picture& picture : cardsetPictures(set))
            all.push_back(std::move(picture));
        const fs::path folder = fs::path("cards") / set.folder;
        ensureFolder(paths.game / folder);
        ItemWriter details;
        details.addString(set.name).addString(set.author).addString(set.description).endLine();
        details.save(paths.game / folder / "Details.txt");
    }
    for (Picture& picture : trophyPictures())
        all.push_back(std::move(picture));
    // Text drawn at another size first can leave the font engine's cached
    // glyphs a shade different, so every picture is drawn at one scale before
    // any is drawn at the next: the 1x pictures come out exactly as they
    // would if no larger ones were drawn.
    for (int scale : pictureScales())
        for (const Picture& picture : all) {
            const fs::path rel = scaledName(picture.relative, scale);
            savePicture(picture.draw(scale), paths.game / rel, picture.transparent);
            written.push_back({picture.group, rel, scale});
        }
    if (!paths.readmeSource.empty())
        writeFileAtomically(paths.game / "Readme.htm", readme);

    if (!paths.overlay.empty()) {
        ensureFolder(paths.overlay.parent_path());
        const QImage back(
            QString::fromStdString((paths.game / pictures / "PenaltyBack.jpg").string()));
        if (!drawTargetOverlay(back).save(QString::fromStdString(paths.overlay.string()), "PNG"))
            throw FileError(nameOf(paths.overlay), 0, "a PNG file that can be written");
    }
    if (!paths.sheet.empty()) {
        ensureFolder(paths.sheet.parent_path());
        const QImage sheet = makeContactSheet(paths.game, written);
        if (!sheet.save(QString::fromStdString(paths.sheet.string()), "PNG"))
            throw FileError(nameOf(paths.sheet), 0, "a PNG file that can be written");
    }
    return written;
}

} // namespace kickdeck::artwork
