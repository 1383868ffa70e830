#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "templates/kit/Style.h"
#include "texts/common.h"

namespace qv {
class CanvasParticles;
class Dropdown;
class ScrollView;
class UIToggleRoot;
}  // namespace qv

// What every screen is made of. A piece is added to `parent` under `name`, with its centre `at` canvas units from the
// parent's centre. Only controls, pages and a pop-up's backdrop take the pointer. An icon is named after its file in
// content/art/icons. Touch targets are at least 96 units, and text at least 30.
namespace qv::kit {

// Places

Node& Group(Node& parent, std::string name, Vec2 at = {}, Vec2 size = {});
Node& Fill(Node& parent, std::string name);
// Groups at the middle of the parent's top and bottom edges: what is in them stays by that edge in a taller window.
Node& Top(Node& parent, std::string name = "top");
Node& Bottom(Node& parent, std::string name = "bottom");
// Centre their active children, side by side and one under another.
Node& Row(Node& parent, std::string name, Vec2 at, float gap);
Node& Column(Node& parent, std::string name, Vec2 at, float gap);

// Text and pictures

// The text shrinks to fit the box, which is centred on `at`. A height of 0 is one line's.
qv::Label& Label(Node& parent, std::string name, Caption caption, TextStyle style, Vec2 at = {}, Vec2 box = {900, 0});
Sprite IconSprite(const std::string& icon);
Image& Icon(Node& parent, std::string name, const std::string& icon, Vec2 at, float size);
// With an empty address it shows nothing until it is given a sprite.
Image& Picture(Node& parent, std::string name, const std::string& address, Vec2 at, Vec2 size);

// Shapes

// A rounded rectangle; a radius of half the height or more makes a pill.
Image& Panel(Node& parent, std::string name, Color color, Vec2 at, Vec2 size, float radius = 40);
// A line just outside the parent's rounded rectangle, as round the chosen card.
Image& Rim(Node& parent, std::string name, Color color, float radius = 40);
// A paper card with a lip under it.
Node& Card(Node& parent, std::string name, Vec2 at, Vec2 size);
Image& Disc(Node& parent, std::string name, Color color, Vec2 at, float diameter);
Image& Ring(Node& parent, std::string name, Color color, Vec2 at, float diameter);
Image& Glow(Node& parent, Color color, Vec2 at, float diameter);
// Slowly turning beams of light, for behind a prize.
Image& Rays(Node& parent, Color color, Vec2 at, float diameter);

// Buttons

// The size of what a screen asks the player to press, and of the lesser choice beside it.
inline constexpr Vec2 kMainButton{620, 150};
inline constexpr Vec2 kLesserButton{480, 112};

qv::Button& Button(Node& parent, std::string name, Caption caption, ButtonStyle style, Vec2 at,
                   Vec2 size = kMainButton);
// The caption of any button of the kit.
qv::Label& LabelOf(qv::Button& button);
// The caption of a button, a badge or a notice, named after the field through which the game writes it.
qv::Label& LabelOf(qv::Button& button, std::string name);
qv::Label& LabelOf(Node& widget, std::string name);
// A glossy square with an icon alone.
qv::Button& IconButton(Node& parent, std::string name, const std::string& icon, ButtonStyle style, Vec2 at,
                       float size = 130);
// The same in a white rim, with a caption under it: a way into another screen.
qv::Button& TileButton(Node& parent, std::string name, const std::string& icon, Caption caption, ButtonStyle style,
                       Vec2 at, float size = 144);
// An icon on a dark disc: pause, back, settings.
qv::Button& RoundButton(Node& parent, std::string name, const std::string& icon, Vec2 at, float size = 108);
// Bare words, for declining.
qv::Button& TextButton(Node& parent, std::string name, Caption caption, Vec2 at);
// Shows nothing of its own.
qv::Button& Hotspot(Node& parent, std::string name, Vec2 at, Vec2 size);

// Screens

// Names the root after its screen and stretches it over its parent.
void Screen(Node& root, std::string className);
// Dims what is behind and keeps presses from it.
Image& Backdrop(Node& root, float opacity = 0.88f);
// A backdrop and a card that springs in with a pop, with the title on a ribbon across its top edge. Returns the card;
// keep its top 110 units clear.
Node& Popup(Node& root, Caption title, Vec2 size = {880, 900}, Vec2 at = {0, 40});
// The card alone, where several share a backdrop.
Node& Window(Node& parent, std::string name, Caption title, Vec2 size, Vec2 at = {0, 40});
// On the card's top right corner.
qv::Button& CloseButton(Node& card, std::string name = "closeButton");
// The opaque ground of a screen that fills the window.
Image& Page(Node& root);
// A page's back button, which it returns, and title. They take the top 170 units and leave the right for the gold.
qv::Button& PageHeader(Node& root, Caption title, std::string backButtonName);

// Other controls

// Tabs named "tab0", "tab1"... in a well.
UIToggleRoot& Tabs(Node& parent, std::string name, const std::vector<Caption>& captions, Vec2 at,
                   Vec2 size = {1000, 104});
// A switch that the game flips. `looks` gets the node to show while it is on, then the one for off.
qv::Button& Switch(Node& parent, std::string name, Vec2 at, std::vector<Ref<Node>>& looks);
qv::Dropdown& Dropdown(Node& parent, std::string name, Vec2 at, Vec2 size = {420, 104});
// A vertical list in a window that fills the parent, less the insets at the top and bottom. It has its `content`.
ScrollView& Scroll(Node& parent, std::string name, float top, float bottom);

// Signs

// Says why a press came to nothing: it pops up and fades each time its node is activated. It starts inactive.
Node& Notice(Node& parent, std::string name, Vec2 at = {}, Caption caption = Text::NoVideo);
// A small tilted pill: "New", "Best".
Node& Badge(Node& parent, std::string name, Caption caption, Color color, Vec2 at, Vec2 size = {130, 54});
// The dot on a button that has news; on the parent's top right corner.
Node& RedDot(Node& parent, std::string name);
// A red bubble for the number of tries left, on the corner of a main button that is `buttonAt`. Returns the number's
// label; its parent is the bubble.
qv::Label& CountBubble(Node& parent, std::string name, std::string labelName, Vec2 buttonAt, float width = 80);
// A green seal on what has been taken.
Node& CheckMark(Node& parent, std::string name, Vec2 at, float size);
// On the top right corner of a card whose content is not yet the player's.
Node& LockMark(Node& card, std::string name);
// Returns the bar's fill, whose `fillAmount` is the progress; its parent is the track.
Image& ProgressBar(Node& parent, std::string name, Color color, Vec2 at, Vec2 size);
// Three empty stars (or crowns, or trophies) in a row. Returns the lit ones that cover them.
std::vector<Ref<Node>> Stars(Node& parent, std::string name, Vec2 at, float size, const std::string& icon = "star");

// Life. Each plays whenever the node is activated, and takes over the node's scale, position or turn.

Node& SpringIn(Node& node, float delay = 0);
Node& FadeIn(Node& node, float delay = 0);
Node& SlideIn(Node& node, Vec2 from, float delay = 0);
Node& Pulse(Node& node, float peak = 1.06f, float seconds = 1.1f);
Node& Bob(Node& node, float height = 14, float seconds = 1.8f);
Node& Wiggle(Node& node, float degrees = 9);
Node& Spin(Node& node, float secondsPerTurn);
CanvasParticles& Confetti(Node& parent, std::string name, Vec2 at);
CanvasParticles& Sparkles(Node& parent, Vec2 at, Vec2 area);

// Prizes

// Turning rays, a glow and glints, to stand behind a prize of this size.
Node& Halo(Node& parent, Vec2 at, float size);
// How anything won is greeted: a flash, confetti and a jingle, each time the node is activated.
Node& Fanfare(Node& parent, std::string name, Vec2 at, const std::string& sound = "prize");
// Words on a pink streamer, which come and go each time the parent is activated.
Node& Streamer(Node& parent, Caption caption, Vec2 at);

// Sounds

// A source with a clip of content/sounds, on a child of that name.
AudioSource& Sound(Node& parent, std::string name, const std::string& sound);
// These two keep to the player's sound setting: now, and whenever the node is activated.
void Play(AudioSource& source);
Node& SoundOnShow(Node& node, const std::string& sound);

}  // namespace qv::kit
