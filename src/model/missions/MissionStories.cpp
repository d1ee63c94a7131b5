/*
 * Holds everything the characters of the six themed missions say, as compile-time constants, and
 * hands them out as one read-only list. Each story names its mission by the value of a MissionId,
 * so "timber" leads to SEQUOIA through MissionId::fromName. The item messages carry no ids: their
 * position alone ties them to the items, in the order of MissionItemId::ofMission. The texts leave
 * here untranslated and with the `${color}` token still in place, so both have to be dealt with
 * before they are shown.
 */
#include "model/missions/MissionStories.h"

#include "base/text/MessageId.h"

namespace qm {
namespace {

// Each text is also its own message id: reword it here and in content/text/*.po together.

/// Otis the cowhand looks for Wenna, and for the courage to tell her something.
constexpr MissionStory FARWEST{
    .mission = "farwest",
    .startMessages =
        {
            N_("<font color='#${color}'>Howdy, partner!</font><br/>"
               "I'm Otis, and I'm in a pickle. My friend Wenna rode off at sunrise after a stray "
               "calf, and she still hasn't come back!"),
            N_("Today was the day I meant to tell her... well, never mind that. Follow the "
               "eagle! First we need my telescope, so we can see where she went."),
        },
    .itemMessages =
        {
            // telescope
            N_("<font color='#${color}'>My telescope!</font><br/>"
               "Gosh, everything looks tiny. Oops, wrong end! There: hoofprints heading for the "
               "canyon, and a bit of rope lying in the dust."),
            // heartLoop
            N_("<font color='#${color}'>Wenna's lasso!</font><br/>"
               "Funny, it's looped in the shape of a heart. Who could she be thinking of? "
               "Hush... did you hear a moo? Keep that rope handy!"),
            // veal
            N_("<font color='#${color}'>Got you, little calf!</font><br/>"
               "What a throw, partner! This is Buttercup, our runaway. She won't take one more "
               "step until she's had a juicy snack."),
            // pricklyPear
            N_("<font color='#${color}'>A prickly pear!</font><br/>"
               "Ouch! Ouch! There, no more prickles. Buttercup loves it, and she's trotting back "
               "the way she came. After her!"),
            // gourde
            N_("<font color='#${color}'>Wenna's canteen!</font><br/>"
               "It's still full, so she must be mighty thirsty. We'll take it to her. But the "
               "tracks stop here... and two long ears are watching us."),
            // rabbit
            N_("<font color='#${color}'>Hello, rabbit!</font><br/>"
               "Those ears hear everything in the desert. He's thumping his foot and pointing "
               "his nose at something pink, way over yonder!"),
            // pinkHat
            N_("<font color='#${color}'>Her pink hat!</font><br/>"
               "There's a note in the band: 'Stuck on the big rock. Horse went home. Bring a "
               "rope, and bring Otis.' She asked for me! Run!"),
            // wenna
            N_("<font color='#${color}'>Wenna! You're safe!</font><br/>"
               "Down the lasso she slides! Here's your water, and your hat, and your calf. And, "
               "um... Wenna... would you come to the barn dance with me?"),
        },
    .finishMessage = N_("<font color='#${color}'>Yee-haw! She said yes!</font><br/>"
                        "That heart in the lasso was for me all along. Thank you, partner: you're the "
                        "finest tracker in the whole Far West!"),
};

/// Hazel the lumberjack brews a remedy for her bear cub's cold.
constexpr MissionStory TIMBER{
    .mission = "timber",
    .startMessages =
        {
            N_("<font color='#${color}'>Hello there, sprout!</font><br/>"
               "I'm Hazel. Did you hear that thunder? It was Bramble, my bear cub, sneezing! He "
               "has such a cold that the pine cones are falling off the trees."),
            N_("My granny's bear remedy will cure him, and all we need is here in the forest. "
               "Follow my ferret, he has a fine nose. We'll start with mushrooms!"),
        },
    .itemMessages =
        {
            // mushrooms
            N_("<font color='#${color}'>Mushrooms!</font><br/>"
               "These will give Bramble his strength back. They're for bears only, mind: people "
               "never nibble what they find! Next, a big green leaf."),
            // grandPlantain
            N_("<font color='#${color}'>Broadleaf plantain!</font><br/>"
               "It looks like a weed, but nothing is kinder to a sore throat. Poor Bramble "
               "growls like a rusty saw! Now for something small and red."),
            // raspberry
            N_("<font color='#${color}'>A plump raspberry!</font><br/>"
               "It's bursting with vitamins, and as red as Bramble's nose. No, ferret, paws off! "
               "Go and sniff out a tall white tree instead."),
            // birchBark
            N_("<font color='#${color}'>Birch bark!</font><br/>"
               "The tree dropped this piece all by itself. One curl will cool the fever, and the "
               "rest will light our fire. Now, what goes in the kettle?"),
            // bucketOfWater
            N_("<font color='#${color}'>Fresh spring water!</font><br/>"
               "A whole bucket, and hardly any in your boots! I'll put it on to boil. ATCHOO! "
               "Goodness, there goes my cap. We need a herb for that nose."),
            // thymusSerpyllum
            N_("<font color='#${color}'>Wild thyme!</font><br/>"
               "Mmm, smell that! It could unblock the stuffiest snout in the forest. Now we must "
               "crush it all up. Where did I leave Granny's bowl?"),
            // mortarPestle
            N_("<font color='#${color}'>The mortar and pestle!</font><br/>"
               "Squish, squash, stir... ready! Open wide, Bramble. Oh dear, he says it tastes "
               "like old socks. What do bears love most of all?"),
            // honey
            N_("<font color='#${color}'>Golden honey!</font><br/>"
               "Thank you, bees! One big spoonful in the remedy, and... slurp! He's drunk every "
               "drop, and now he's licking the bowl."),
        },
    .finishMessage = N_("Listen... not a single sneeze! Bramble is turning somersaults again, and he "
                        "sends you a great big bear hug. You'll always have friends in this forest, "
                        "sprout."),
};

/// Captain Marisol chases her parrot, who has a reason for stealing.
constexpr MissionStory PIRATE{
    .mission = "pirate",
    .startMessages =
        {
            N_("<font color='#${color}'>Ahoy, sailor!</font><br/>"
               "I am Captain Marisol, terror of the seven seas, and I've been robbed by my own "
               "parrot! Biscuit has flown off with all my treasures."),
            N_("<font color='#${color}'>All hands on deck!</font><br/>"
               "That load is far too heavy for one bird, so she's sure to drop things. Take my "
               "compass and keep your eyes peeled for feathers!"),
        },
    .itemMessages =
        {
            // feather
            N_("<font color='#${color}'>A feather!</font><br/>"
               "That's Biscuit's, all right: it smells of crackers. See how it points? She's "
               "flying inland. And I heard something go clink!"),
            // key
            N_("<font color='#${color}'>The key to my chest!</font><br/>"
               "So that's how she opened it! She must have pinched it while I was snoring. I "
               "mean, while I was keeping watch. Onward!"),
            // coin
            N_("<font color='#${color}'>My lucky coin!</font><br/>"
               "It has never steered me wrong. Heads we go left, tails we go right... Heads! And "
               "look, something is glittering over there."),
            // crown
            N_("<font color='#${color}'>My crown!</font><br/>"
               "I won it from a king at hopscotch. But why is it stuffed with twigs and moss? "
               "What is that featherbrain up to?"),
            // teddyBear
            N_("<font color='#${color}'>Admiral Snuggles!</font><br/>"
               "Ahem. I have never seen this bear before, and I certainly can't sleep without "
               "him. Why would a parrot want something so soft and warm?"),
            // goldCup
            N_("My gold cup, filled with water like a tiny bathtub! Twigs, a teddy, a bath... "
               "It's a mystery, sailor. There's only one treasure left to drop."),
            // goldRing
            N_("<font color='#${color}'>My gold ring!</font><br/>"
               "She's hung it on a vine, like a swing for someone very small. Shh! I hear "
               "squawking in that palm tree. On tiptoe, now!"),
            // parrot
            N_("<font color='#${color}'>Biscuit, you rascal!</font><br/>"
               "Got you at last! What are you hiding under your wing? Well, shiver me timbers... "
               "it's an egg! And it's starting to crack!"),
        },
    .finishMessage = N_("A cradle, a bath and a swing: it was all for her chick! He can keep the lot, "
                        "except the bear. We'll call him Crumb. As for you, sailor, I name you my first "
                        "mate!"),
};

/// Itzel the archaeologist searches for the lost city of the feathered serpent.
constexpr MissionStory MEXICAN{
    .mission = "mexican",
    .startMessages =
        {
            N_("<font color='#${color}'>Hola, explorer!</font><br/>"
               "I'm Itzel, and I dig up the past. My grandmother gave me half a medal. She says "
               "it shows the way to the lost city of the feathered serpent!"),
            N_("Everyone says it's only a legend. Shall we prove them wrong? First, help me find "
               "my sombrero. The wind took it, with all my notes tucked inside!"),
        },
    .itemMessages =
        {
            // sombrero
            N_("<font color='#${color}'>My sombrero!</font><br/>"
               "Shade at last, and my notes are safe. They say the other half of the medal lies "
               "close by. Look for a glint of gold!"),
            // medalFragment
            N_("<font color='#${color}'>The missing half!</font><br/>"
               "Click! It fits! Now I can read it: 'Bring a gift, cut a path, open the stone, "
               "and call me with what I lost.' A gift... but what?"),
            // cocoaBeans
            N_("<font color='#${color}'>Cocoa beans!</font><br/>"
               "The perfect gift! The Aztecs loved them so much that they used them as money. "
               "Now for the path. Oh my, this jungle is thick."),
            // machete
            N_("<font color='#${color}'>A machete!</font><br/>"
               "Stand back, this is a job for a grown-up. Swish, swash! Behind the vines is a "
               "stone door, with a thin, pointed keyhole."),
            // obsidianDagger
            N_("<font color='#${color}'>An obsidian dagger!</font><br/>"
               "It's made of black glass from a volcano, and it slides in like a key. The stone "
               "rolls open! Something green is floating out..."),
            // greenFeather
            N_("<font color='#${color}'>A green feather!</font><br/>"
               "No bird has feathers this long. It must be what the serpent lost! Wave it high "
               "above your head. Do you feel the wind rising?"),
            // quetzalcoatl
            N_("<font color='#${color}'>Quetzalcoatl!</font><br/>"
               "The feathered serpent is real, and he's smiling! He has his feather back, he "
               "adores our cocoa, and he wants us to follow him."),
            // teotihuacan
            N_("<font color='#${color}'>Teotihuacan!</font><br/>"
               "The lost city! Look at that pyramid, climbing step by step up to the sun. Oh, my "
               "glasses are all misty. Grandmother was right!"),
        },
    .finishMessage = N_("We'll leave every stone where it belongs, and take home only the story. Your "
                        "name goes on the first page of my book. Gracias! Now, hot chocolate for three!"),
};

/// Grandpa Flint goes down the mine one last time, to see the Heart of the Mountain.
constexpr MissionStory DRILLER{
    .mission = "driller",
    .startMessages =
        {
            N_("<font color='#${color}'>Well, bless my beard!</font><br/>"
               "A visitor! I'm Grandpa Flint. I've dug this mine for seventy years, and never "
               "once have I seen the Heart of the Mountain."),
            N_("With your young eyes, I might see it at last! Take my dowsing stick and go where "
               "it points. First my tonic, though: these knees won't budge without it."),
        },
    .itemMessages =
        {
            // tordBoyaux
            N_("<font color='#${color}'>My Belly-Twister!</font><br/>"
               "Pickle juice, pepper and bubbles. Glug, glug... WHEEE! My beard has gone curly "
               "and my knees feel twenty again. Down we go!"),
            // amethyste
            N_("<font color='#${color}'>An amethyst!</font><br/>"
               "The old miners' song begins with it: 'Purple, then gold, then green, leads to "
               "the Heart that none has seen.' We're in the right tunnel!"),
            // chunkOfGold
            N_("<font color='#${color}'>A gold nugget!</font><br/>"
               "Big as a potato! That's the second sign. But what's that rumbling? A cave-in? "
               "No... it's my tummy. Where did I leave my lunch?"),
            // sandwichWithMaggots
            N_("<font color='#${color}'>My sandwich!</font><br/>"
               "It's only from last spring. Oh, it's wriggling! Let's give the maggots to that "
               "mole. Look, she's digging us a shortcut to say thanks!"),
            // oil
            N_("<font color='#${color}'>Oil, just in time!</font><br/>"
               "My lamp was going out, and I nearly shook hands with a bat. There, that's "
               "brighter. Can you see anything green?"),
            // emeralds
            N_("<font color='#${color}'>Emeralds!</font><br/>"
               "Purple, gold and green: that's the whole song! The Heart must be behind this "
               "boulder. We need something with a lot of puff to shift it."),
            // greenGaz
            N_("<font color='#${color}'>A jar of green gas!</font><br/>"
               "Pinch your nose while I loosen the lid. PFFFRRT! That wasn't me! The boulder has "
               "rolled away, and something is glowing back there..."),
            // heartOfTheMountain
            N_("<font color='#${color}'>The Heart of the Mountain!</font><br/>"
               "It's warm, and it beats like a drum. Seventy years, and it's even lovelier than "
               "I dreamed. I'm not crying, it's just the dust."),
        },
    .finishMessage = N_("Let's put it back, for a mountain needs its heart. I only wanted to see it once. "
                        "Besides, I found something better than treasure today: a friend. Thank you, "
                        "youngster!"),
};

/// Mr Pennywick the banker tracks down the three bandits who emptied his safe.
constexpr MissionStory HOLD_UP{
    .mission = "holdUp",
    .startMessages =
        {
            N_("<font color='#${color}'>Help! Robbers!</font><br/>"
               "Oh my, oh my! I am Mr Pennywick, and my bank has been robbed! Three bandits took "
               "all the town's savings, even the children's piggy banks."),
            N_("I didn't see their faces: I was guarding the underside of my desk. Will you be "
               "my detective? The sheriff has put up a poster. Let's find it!"),
        },
    .itemMessages =
        {
            // wanted
            N_("<font color='#${color}'>The wanted poster!</font><br/>"
               "Ruskel the card sharp, Olvin the letter writer, and their boss, Corvin Tasker. "
               "Goodness, what a scowl! Now, which way did they run?"),
            // packOfBills
            N_("<font color='#${color}'>A bundle of bills!</font><br/>"
               "Mine! I'd know them anywhere, I iron them every morning. Their bag must have a "
               "hole in it. The trail leads to the saloon!"),
            // playingCards
            N_("<font color='#${color}'>Playing cards!</font><br/>"
               "Let me count them... forty-eight. All four aces are missing! I know just whose "
               "sleeve they're hiding in."),
            // ruskelSquareOfAs
            N_("<font color='#${color}'>Ruskel, you're caught!</font><br/>"
               "Four aces up his sleeve, the cheat! He says Olvin knows the hideout, but won't "
               "stop writing for anything less than a big bang."),
            // oldFirearm
            N_("<font color='#${color}'>Grandfather's blunderbuss!</font><br/>"
               "Don't worry, it only shoots corks. Cover your ears... POP! Aha! Somebody just "
               "fell off a chair behind that fence."),
            // olvinThePetition
            N_("<font color='#${color}'>Got you, Olvin!</font><br/>"
               "He tripped over his own scroll! It's a petition for softer beds in the "
               "hideout... and he's put the address at the top. How helpful!"),
            // bagOfBanknotes
            N_("<font color='#${color}'>The town's savings!</font><br/>"
               "Every banknote, and every piggy bank too! Let's jingle the bag good and loud. "
               "Their greedy boss is sure to come running."),
            // corvinTasker
            N_("<font color='#${color}'>Corvin Tasker himself!</font><br/>"
               "Straight into our trap! In the name of the law, and of tidy bookkeeping, I "
               "arrest you. Gracious, I didn't even faint!"),
        },
    .finishMessage = N_("<font color='#${color}'>Case closed!</font><br/>"
                        "The money is back in the safe, and the bandits are polishing every piggy bank in "
                        "town. You, dear detective, are worth your weight in gold!"),
};

// The order here is the order in which callers see the missions, and it is independent of the
// server's numbering: "farwest" comes first here but is number 2 there. The array's length is
// deduced, so a seventh story only has to be added to this line, and one left out is never handed
// out. Inside a story the lengths are fixed: a ninth item message would not compile, but a missing
// one would leave an empty text at the end, and one missing from the middle would shift all later
// comments by one item.
constexpr std::array STORIES{FARWEST, TIMBER, PIRATE, MEXICAN, DRILLER, HOLD_UP};

} // namespace

// Returns a view, not a copy. The array and the literals its string views point to exist for the
// whole run of the program, so the span and any text taken from it can be kept. The tutorial has
// no story here, so a search for "tutorial" in this list finds nothing.
std::span<const MissionStory> missionStories() {
    return STORIES;
}

} // namespace qm
