// The show window's description: the form, its controls and their initial
// properties, and the wiring of its events.

#include "shell/frm_star.h"

#include "assets/pictures.h"
#include "shell/frm_star_pictures.h"
#include "shell/phase_dispatch.h"
#include "shell/show_tables.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_file.h"
#include "toolkit/picture_keeper.h"

#include <utility>

namespace shell {
namespace {

// Picture families from the bottom of the z-order up: the markers fly over
// every picture, and the name line lies over the title area.
constexpr assets::PictureKind kZOrder[] = {
    assets::PictureKind::GroupPicture, assets::PictureKind::Outline,
    assets::PictureKind::Reduced,      assets::PictureKind::Ornament,
    assets::PictureKind::Title,        assets::PictureKind::GroupTitle,
};

tk::Image& imageOf(tk::Form& form, const player::PictureRef& ref)
{
    return form.image(QString::fromLatin1(ref.name), ref.index);
}

// What a window of `window` pixels shows of a background picture: the picture
// lies unscaled at its top-left corner.
tk::PictureRequest windowPart(QSize window)
{
    tk::PictureRequest request;
    request.clipTo = QRect(QPoint(0, 0), window);
    return request;
}

} // namespace

FrmStar::FrmStar(const SaverSettings& settings, tk::Scheduler& scheduler)
    : today([] { return QDate::currentDate(); }),
      settings_(settings),
      form_(std::make_unique<tk::Form>(QStringLiteral("frmStar"), scheduler)),
      dispatch_(std::make_unique<PhaseDispatch>()),
      pictures_(std::make_unique<Pictures>()),
      backgrounds_(std::make_unique<tk::PictureKeeper>(tk::PictureKeeper::Looks::Aside))
{
    buildControls();
    wireEvents();
}

FrmStar::~FrmStar()
{
    // The timers belong to the form; stop them before anything goes away.
    for (tk::Timer* timer : timers_)
        if (timer)
            timer->setInterval(0);
}

tk::Form& FrmStar::form()
{
    return *form_;
}

const tk::Form& FrmStar::form() const
{
    return *form_;
}

tk::Label& FrmStar::Label1(int index) const
{
    return *label1_.at(static_cast<std::size_t>(index));
}

void FrmStar::setPhaseDispatch(std::unique_ptr<PhaseDispatch> dispatch)
{
    dispatch_ = dispatch ? std::move(dispatch) : std::make_unique<PhaseDispatch>();
}

void FrmStar::buildControls()
{
    tk::Form& f = *form_;
    f.Caption = QStringLiteral("★");
    f.setBackColor(tk::RGB(0, 0, 0));
    f.setFont(tk::FacePMincho, 8.25);
    f.setScaleMode(tk::ScaleMode::Twips);
    f.setAutoRedraw(false);

    // Hidden helpers first: they never show.
    text1_ = &f.addTextBox(QStringLiteral("Text1"));
    text1_->setText(QStringLiteral("21"));
    text1_->setVisible(false);
    command1_ = &f.addCommandButton(QStringLiteral("Command1"));
    command1_->setCaption(QStringLiteral("Execute"));
    command1_->setVisible(false);
    command2_ = &f.addCommandButton(QStringLiteral("Command2"));
    command2_->setCaption(QStringLiteral("End"));
    command2_->setVisible(false);

    // Every picture control, each decoding its built-in picture only when it
    // is first painted.
    const auto allPictures = assets::showPictures();
    for (assets::PictureKind kind : kZOrder) {
        for (const assets::PictureInfo& info : allPictures) {
            if (info.kind != kind)
                continue;
            tk::Image& image = f.addImage(QString::fromLatin1(info.name), info.index);
            const assets::PictureInfo* specPtr = &info;
            image.setPictureLoader(QSize(info.width, info.height),
                                   [specPtr] { return assets::loadPicture(*specPtr); });
            pictures_->all.push_back(&image);
        }
    }

    lblYaku_ = &f.addLabel(QStringLiteral("Lbl_Yaku"));
    lblYaku_->setFont(tk::FaceGothic, 9.75);
    lblYaku_->setAutoSize(false);
    lblYaku_->setWidth(3555);
    lblYaku_->setHeight(195);
    lblYaku_->setAlignment(tk::Label::Alignment::Center);
    lblYaku_->setForeColor(tk::RGB(224, 224, 224));
    lblYaku_->setCaption(QStringLiteral("Label8"));
    lblYaku_->setVisible(true);

    for (int i = 0; i < 72; ++i) {
        tk::Label& marker = f.addLabel(QStringLiteral("Label1"), i);
        marker.setVisible(false);
        marker.setFont(tk::FacePGothic, 12);
        marker.setAutoSize(true);
        marker.setForeColor(tk::RGB(255, 255, 192));
        marker.setCaption(QStringLiteral("★"));
        label1_[static_cast<std::size_t>(i)] = &marker;
    }

    static const char* const kTimerNames[] = {"Timer0", "Timer1", "Timer2", "Timer3", "Timer4", "Timer5"};
    for (std::size_t n = 0; n < timers_.size(); ++n)
        timers_[n] = &f.addTimer(QString::fromLatin1(kTimerNames[n]));

    // Look the pictures up once by role.
    Pictures& p = *pictures_;
    for (const ConstellationPictures& entry : constellationPictures()) {
        const auto n = static_cast<std::size_t>(entry.number);
        p.outline[n] = &imageOf(f, entry.outline);
        p.reduced[n] = &imageOf(f, entry.reduced);
        p.title[n] = &imageOf(f, entry.title);
    }
    const auto groupPictures = groupPicturesInHideOrder();
    const auto groupTitles = groupTitlesInHideOrder();
    for (std::size_t i = 0; i < 9; ++i) {
        p.groupPictures[i] = &imageOf(f, groupPictures[i]);
        p.groupTitles[i] = &imageOf(f, groupTitles[i]);
    }
    for (int code = 0; code <= 10; ++code) {
        const auto slot = static_cast<std::size_t>(code);
        if (const player::PictureRef* ref = groupPictureOf(code))
            p.groupPictureByCode[slot] = &imageOf(f, *ref);
        if (const player::PictureRef* ref = groupTitleOf(code))
            p.groupTitleByCode[slot] = &imageOf(f, *ref);
    }
    for (int i = 0; i < 16; ++i) {
        p.etCetera[static_cast<std::size_t>(i)] = &f.image(QStringLiteral("et_cetera"), i);
        p.tEtCetera[static_cast<std::size_t>(i)] = &f.image(QStringLiteral("T_et_cetera"), i);
    }
    for (int i = 0; i < 4; ++i)
        p.ornaments[static_cast<std::size_t>(i)] = &f.image(QStringLiteral("Image%1").arg(13 + i));
}

void FrmStar::wireEvents()
{
    tk::Form& f = *form_;
    f.onResize = [this] { Form_Resize(); };
    f.onKeyPress = [this](int keyAscii) { Form_KeyPress(keyAscii); };
    f.onMouseDown = [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); };
    f.onMouseMove = [this](int button, int shift, float x, float y) { Form_MouseMove(button, shift, x, y); };
    command1_->onClick = [this] { Command1_Click(); };
    command2_->onClick = [this] { Command2_Click(); };
    timers_[0]->onTick = [this] { Timer0_Timer(); };
    timers_[1]->onTick = [this] { Timer1_Timer(); };
    timers_[2]->onTick = [this] { Timer2_Timer(); };
    timers_[3]->onTick = [this] { Timer3_Timer(); };
    timers_[4]->onTick = [this] { Timer4_Timer(); };
    timers_[5]->onTick = [this] { Timer5_Timer(); };
    // Timer0 starts the first constellation once the window is up.
    timers_[0]->setInterval(100);
}

std::int16_t constellationNumberFromText(const QString& text)
{
    bool ok = false;
    const short value = text.trimmed().toShort(&ok, 10);
    return ok ? static_cast<std::int16_t>(value) : std::int16_t{0};
}

QImage loadBackgroundPicture(const QString& path, QSize window)
{
    if (window.isEmpty())
        return {};
    tk::PictureResult result = tk::loadPicture(path, windowPart(window));
    if (result.status != tk::PictureStatus::Loaded)
        return {};
    return std::move(result.image);
}

// The file of the next scene's background picture, with the keeper set for
// the window's size; empty when that scene lays no picture (the star field,
// an empty slot, or no window yet).
QString FrmStar::nextBackgroundFile()
{
    const QSize window = form_->pixelSize();
    if (settings_.BackgroundMode == QLatin1String("StarDust") || window.isEmpty())
        return QString();
    const QString& path = settings_.BackgroundFile.at(static_cast<std::size_t>(state_.BackgroundSlot));
    if (!path.isEmpty())
        backgrounds_->setRequest(windowPart(window));
    return path;
}

// The background picture the next scene lays, when it can lay it at once:
// a null image for the star field or a picture that cannot be loaded. The
// slot's file is looked at, and its picture read, aside, and this starts
// that unless the read-ahead has; until it is in, the answer is nullopt and
// Timer0 waits. This thread never touches the file: one on a mount that has
// stopped answering holds up the next scene, not the keys.
std::optional<QImage> FrmStar::nextBackground()
{
    const QString path = nextBackgroundFile();
    if (path.isEmpty())
        return QImage();
    const std::optional<tk::PictureResult> found = backgrounds_->find(path);
    if (!found)
        return std::nullopt;
    return found->status == tk::PictureStatus::Loaded ? found->image : QImage();
}

// Starts the look at the next scene's background file while this scene
// plays: what it brings in is what that scene lays.
void FrmStar::readAheadBackground()
{
    const QString path = nextBackgroundFile();
    if (!path.isEmpty())
        backgrounds_->readAhead(path);
}

// The part of a background picture that the window shows, as loadBackgroundPicture
// gives it, decoded once for the window's size and kept while its file stays
// as it was. A scene started by Timer0 lays what Timer0 found ready; one set
// otherwise (tests set scenes one after another) waits for its picture.
QImage FrmStar::backgroundPicture(const QString& path, QSize window)
{
    if (readyBackground_)
        return *std::exchange(readyBackground_, std::nullopt);
    if (window.isEmpty())
        return {};
    backgrounds_->setRequest(windowPart(window));
    const tk::PictureResult result = backgrounds_->wait(path);
    if (result.status != tk::PictureStatus::Loaded)
        return {};
    return result.image;
}

void FrmStar::awaitBackgroundLooks(bool await)
{
    backgrounds_->setLooksAwaited(await);
}

} // namespace shell
