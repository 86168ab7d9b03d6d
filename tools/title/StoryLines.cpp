// The words of the story's voice clips: what the child is told to do, and everything
// the heroine, her family and the narrator say as the day goes by, each line fitting
// where the game plays it and true whenever it plays. SpokenLines takes these rows
// after the activities'.
// Where the game goes on when a line's gestures or sequence end rather than when its
// clip does (the cut-scenes, the icicle bite, Mum's lunch call), the title's sequence
// lasts as long as the line is said (SaidSeconds), or the line is worded to fit it.
#include "tools/title/SpokenClips.h"

namespace placeholder
{
namespace
{
const SpokenClip STORY_LINES[] = {
    // The first morning, the bathroom's routine and the time of day. The time of day
    // is announced when the story is entered from the main menu, at any step of its
    // part of the day: before or after the first game, at Mum's call, before or after
    // lunch or dinner.
    {"QUQU0085b", "Let's go to the bathroom!"},
    {"QUNA0100b", "Tap the arrow to go to the bathroom."},
    {"QUNA0100c", "Tap the arrow to go to the bathroom."},
    {"QUQU0086", "Time to get ready for the day!"},
    {"QUNA0102", "Tap the sink to brush your teeth."},
    // Her second turn at the sink: she is drawn with a comb, and with no ears to comb.
    {"QUNA0102b", "Tap the sink again to use the comb."},
    {"QUNA0103", "All clean! Now play two different games, and then Mum calls you for lunch."},
    {"QUNA0097b", "It's morning. When you have played two different games, Mum calls you for lunch."},
    {"QUNA0097c", "When lunch is over and you have played two different games, Mum calls you for dinner."},
    {"QUNA0097d", "It's evening. When dinner is over and you have played two different games, Dad calls you for bed."},
    // Every morning's cut-scene: she wakes up and says the day's plan (the only time a
    // new day of the same run says it), then her fixed line and one rule of life. The
    // rules' gestures are short: each rule fits in its list.
    {"QUQU0013", "Good morning! Today I'll play two different games, and then Mum will call me for lunch."},
    {"QUQU0014", "What a lovely day!"},
    {"QUQU0015", "Always say please and thank you."},
    {"QUQU0016", "Share your toys with your friends."},
    {"QUQU0017", "Be kind to everyone you meet."},
    {"QUQU0018", "Brush your teeth in the morning and at night, every day!"},
    {"QUQU0019", "Eat your fruit and vegetables to grow big and strong."},
    {"QUQU0020", "Always try your best!"},
    {"QUQU0021", "When you make a mistake, say sorry."},
    // The bedtime cut-scene's three dialogues, she and Dad at her bed: "QUQU0054" and
    // "QUDA0015"; "QUDA0016" and "QUQU0054b"; "QUQU0054c" and "QUDA0017". Each line
    // fits in its speaker's gestures, the next one starting when they end.
    {"QUQU0054", "Goodnight, Dad!"},
    {"QUDA0015", "Sweet dreams, Quilla!"},
    {"QUDA0016", "Sleepy?"},
    {"QUQU0054b", "Yes, very sleepy! Today was so much fun. Goodnight, Dad. See you in the morning!"},
    {"QUQU0054c", "A goodnight hug, Dad?"},
    {"QUDA0017", "Of course! Goodnight!"},
    // The rooms' greetings and hints, and the doors to the activities.
    {"QUQU0091", "This is my bedroom!"},
    {"QUQU0092", "Tap the shining things to see what they do."},
    {"QUQU0099", "This is our living room!"},
    {"QUQU0100", "Tap the shining things to see what they do."},
    {"QUQU0109", "This is our kitchen!"},
    {"QUQU0110", "Tap the shining things to see what they do."},
    {"QUQU0114", "This is our backyard!"},
    {"QUQU0115", "Tap the shining things to see what they do."},
    {"QUNA0104", "Tap the shining things in the room."},
    {"QUNA0105", "Tap an arrow to go to another room."},
    {"QUNA0106", "Tap the bathtub to go surfing."},
    {"QUNA0109", "Tap the mirror to play dress-up."},
    {"QUNA0110", "Tap the picture to paint."},
    {"QUNA0111", "Tap the pot to cook."},
    {"QUNA0112", "Tap the pond to go skating."},
    {"QUNA0107", "Look around for bones and gift boxes."},
    {"QUNA0108", "Give your bone to the dog."},
    // A door's line is short (the room leaves for the activity as she starts it) and
    // says nothing the activity's first line says right after it.
    {"QUQU0090", "Surf's up!"},
    {"QUQU0098", "What to wear?"},
    {"QUQU0108", "Art time!"},
    {"QUQU0113", "Cooking time!"},
    {"QUQU0119", "To the ice!"},
    // Her remarks on the rooms' objects: the toy chest's two taps, the doll she plays
    // with, the piano's third, fourth, sixth and seventh (and later) plays of the day,
    // the lines the objects' sound markers stand for (the bed, the fridge, the sofa,
    // the sink), the icicle she bites on the fourth tap and the snowball.
    {"QUQU0096", "My toy chest is full of toys!"},
    {"QUQU0097", "Time to tidy up my toys."},
    {"QUQU0094", "I love my doll!"},
    {"QUQU0105", "I love playing the piano!"},
    {"QUQU0106", "La la la! What a pretty tune!"},
    {"QUQU0107", "Listen to my song!"},
    {"QUQU0107b", "I'm a real piano star!"},
    {"QUQU0088", "Mmm, so much yummy food in the fridge!"},
    {"QUQU0093", "Ooh, look at that!"},
    {"QUQU0101", "Our sofa is so soft and comfy. I love to curl up here with a book."},
    {"QUQU0102", "My bed is so cosy!"},
    {"QUQU0104", "That was fun!"},
    {"QUQU0111", "Yum!"},
    {"QUQU0116", "Splash! Now my hands are clean."},
    {"QUQU0117", "Ooh, a cold icicle!"},
    {"QUQU0118", "Wheee! Snowball!"},
    // Lines her table holds that no room plays.
    {"QUQU0023", "Mmm, lunch smells good!"},
    {"QUQU0028", "I'm hungry!"},
    {"QUQU0053", "Hello, Mogga!"},
    {"QUQU0089", "What a fun house!"},
    {"QUQU0103", "I like this room!"},
    // Bones, gift boxes and the cat: the bone she picks up (one of six lines; the
    // narrator's follows the first bone of the save), the gift boxes, the cat she
    // picks up and puts down, and what she says to the cat she carries into a room.
    {"QUQU0072", "A bone! I'll give it to Dobbo."},
    {"QUQU0073", "Ooh, a bone for Dobbo!"},
    {"QUQU0074", "I found a bone!"},
    {"QUQU0075", "Dobbo will love this bone!"},
    {"QUQU0076", "Look, a bone!"},
    {"QUQU0077", "Yay, a bone! Where's Dobbo?"},
    {"QUNA0099", "You found a bone! Take it to the dog."},
    {"QUQU0055", "Look, the dog wants my bone!"},
    {"QUNA0097", "The dog wants the bone!"},
    {"QUNA0098", "Tap your bone, then tap the dog."},
    // A gift box shows what it held as it opens, and she says one of her six lines on it
    // ("QUQU0080" to "QUQU0085"); after that, the first gift box of the save brings her
    // line and the narrator's, the last of the clothes hers.
    {"QUQU0078", "My first gift box!"},
    {"QUNA0100", "You can wear it in dress-up. Look for more gift boxes!"},
    {"QUQU0079", "I found all the clothes!"},
    {"QUQU0080", "New clothes!"},
    {"QUQU0081", "Ooh, something to wear!"},
    {"QUQU0082", "I love presents!"},
    {"QUQU0083", "Look at this!"},
    {"QUQU0084", "Something new for dress-up!"},
    {"QUQU0085", "A surprise!"},
    {"QUQU0053b", "Come here, kitty!"},
    {"QUQU0053c", "There you go, kitty."},
    {"QUQU0084b", "Shh, Mogga is sleepy."},
    {"QUQU0084c", "Mogga, you're so soft!"},
    {"QUQU0084d", "Do you like it here, Mogga?"},
    {"QUQU0084e", "Listen, Mogga is purring!"},
    // The baby brother: his babble when tapped (the first five; all eight with the
    // micro-mod of almost words, and at the dinner table), and his giggle as he idles.
    {"QURU0001", "Ba-ba! Hee hee!"},
    {"QURU0002", "Goo goo, ga ga!"},
    {"QURU0003", "Ooh! Ah-boo!"},
    {"QURU0004", "Da-da-da-da!"},
    {"QURU0005", "Mm-mm, num num!"},
    {"QURU0006", "Kwee-la! Kwee-la!"},
    {"QURU0007", "Doggy! Woof!"},
    {"QURU0008", "Ma-ma! Da-da!"},
    {"QURU0009", "Hee hee hee!"},
    // Mum on the phone in a room, tapped: one of her five two-line talks with the
    // heroine, at any time of the day.
    {"QUQU0061", "Hi, Mum! Who are you talking to?"},
    {"QUMO0015", "It's Grandma. She says hello!"},
    {"QUMO0016", "Just a minute, sweetie. I'm on the phone."},
    {"QUQU0062", "OK, Mum!"},
    {"QUQU0063", "Mum, are you on the phone again?"},
    {"QUMO0017", "Yes! I'll be done soon, sweetie."},
    {"QUMO0018", "Hi, Quilla! Are you having fun?"},
    {"QUQU0064", "Yes, lots of fun!"},
    {"QUQU0065", "Mum, I love you!"},
    {"QUMO0019", "I love you too, sweetie!"},
    // Dad in a room, tapped: his five talks with her. The dog does a trick for every
    // bone it is given.
    {"QUDA0018", "Hi, Quilla! What are you up to?"},
    {"QUQU0066", "I'm exploring the house!"},
    {"QUQU0067", "Dad, do you know a joke?"},
    {"QUDA0019", "What do you call a sleeping dinosaur? A dino-snore!"},
    {"QUDA0020", "Did you know? Dobbo does a trick when you give him a bone."},
    {"QUQU0068", "Wow! I want to see!"},
    {"QUQU0069", "Dad, look how tall I am!"},
    {"QUDA0021", "Wow, you're growing so fast!"},
    {"QUDA0022", "You're a great explorer, Quilla!"},
    {"QUQU0070", "Thanks, Dad!"},
    // Bram and his toy robot in a room, tapped: his five talks with her.
    {"QUBR0012", "Hi, Quilla! Look at my robot!"},
    {"QUQU0056", "Wow, that's so cool!"},
    {"QUQU0057", "Bram, what are you playing?"},
    {"QUBR0013", "Space robots! Beep boop!"},
    {"QUBR0014", "My robot can dance. Watch!"},
    {"QUQU0058", "Ha ha, silly robot!"},
    {"QUQU0059", "Can I have a turn with your robot?"},
    {"QUBR0015", "Maybe later. It needs new batteries."},
    {"QUBR0016", "Beep boop. Hello, Quilla."},
    {"QUQU0060", "Hello, robot!"},
    // The family calling her to lunch, to dinner and to bed (in every room but the one
    // it leads to, which has one arrow at bedtime), and what to do until then.
    {"QUMO0001", "Quilla, lunch time! Follow the arrow to the kitchen."},
    {"QUQU0022", "Coming, Mum!"},
    {"QUMO0002", "Lunch time! Will you help me cook?"},
    {"QUQU0024", "Yes! Let's cook!"},
    {"QUMO0004", "Quilla, dinner time! Follow the arrow to the kitchen."},
    {"QUQU0027", "I'm coming!"},
    {"QUDA0014", "Bedtime, Quilla! Follow the arrow to your bedroom."},
    {"QUQU0052", "OK, Dad!"},
    // After lunch, Mum on the phone in the kitchen.
    {"QUQU0025", "Look, Mum, I cooked!"},
    {"QUMO0003", "Well done! Now play two different games, and then I'll call you for dinner."},
    {"QUQU0026", "OK, Mum!"},
    // Dinner: the opening line, and the closing lines after a talk.
    {"QUMO0020", "Dinner is ready. Tap me, Dad or Bram to talk about your day."},
    {"QUMO0021", "Who wants to talk first? Tap me, Dad or Bram."},
    {"QUDA0023", "Tell us about your day! Tap me, Mum or Bram to talk."},
    {"QUDA0001", "Play two different games, then it's bedtime!"},
    {"QUQU0029", "That was yummy!"},
    // Dinner talk, started by a tap on Mum, Dad or Bram: each holds five talks with the
    // heroine about her day, the food and the family, some with another at the table.
    {"QUQU0030", "Mum, this dinner is yummy!"},
    {"QUMO0005", "Thank you, sweetie. Eat it all up!"},
    {"QUQU0031", "I will!"},
    {"QUMO0006", "Quilla, what was the best part of your day?"},
    {"QUQU0032", "Playing games all around the house!"},
    {"QUMO0007", "That sounds like fun!"},
    {"QUQU0033", "Mum, I love cooking with you."},
    {"QUMO0008", "Me too! You're a big help in the kitchen."},
    {"QUQU0034", "Thanks, Mum!"},
    {"QUDA0002", "And it all tastes great!"},
    {"QUMO0009", "Thank you, dear!"},
    {"QUMO0010", "Who wants more carrots?"},
    {"QUQU0035", "Me, please!"},
    {"QUBR0001", "Not me, I'm full!"},
    {"QUMO0011", "More for Quilla, then!"},
    {"QUQU0036", "Mum, what's for dessert?"},
    {"QUMO0012", "Apple pie, when you finish your dinner."},
    {"QUQU0037", "Yummy! I love apple pie. I'll eat all my dinner!"},
    {"QUDA0003", "Quilla, did you have a good day today? Tell me all about it!"},
    {"QUQU0038", "Yes, I played lots of games!"},
    {"QUDA0004", "Well done! I'm proud of you."},
    {"QUQU0039", "Dad, guess what? I can count to ten!"},
    {"QUDA0005", "Let's hear it!"},
    {"QUQU0040", "One, two, three, four, five, six, seven, eight, nine, ten!"},
    {"QUBR0002", "I can count to twenty!"},
    {"QUDA0006", "You're both great at counting!"},
    {"QUDA0007", "What's your favourite colour, Quilla?"},
    {"QUQU0041", "Pink!"},
    {"QUDA0008", "Mine is blue, like the sky."},
    {"QUMO0013", "And mine is green, like the trees."},
    {"QUQU0042", "Dad, why is the sky blue?"},
    {"QUDA0009", "That's a big question! Let's find out together one day."},
    {"QUQU0043", "OK, Dad!"},
    {"QUQU0043b", "Yes, let's!"},
    {"QUDA0010", "Quilla, do you know a joke?"},
    {"QUQU0044", "Why did the banana go to the doctor? Because it wasn't peeling well!"},
    {"QUDA0011", "Ha ha! That's a good one!"},
    {"QUBR0003", "Quilla, did you see the snow outside?"},
    {"QUQU0045", "Yes! It's so pretty!"},
    {"QUBR0004", "I want to build a snowman!"},
    {"QUDA0012", "Tomorrow, if it's still snowing."},
    {"QUBR0005", "Yay!"},
    {"QUQU0046", "Bram, how was your day?"},
    {"QUBR0006", "Great! I built a tower with my blocks."},
    {"QUBR0006_alt", "Great! I played with my robot all day."},
    {"QUQU0047", "Cool! I love your towers!"},
    {"QUBR0007", "Quilla, watch me wiggle my ears!"},
    {"QUQU0048", "Ha ha! Do it again!"},
    {"QUBR0008", "Wiggle, wiggle, wiggle!"},
    {"QUMO0014", "Bram, please eat your dinner."},
    {"QUDA0013", "Then you can wiggle some more!"},
    {"QUQU0049", "Bram, can you pass the bread, please?"},
    {"QUBR0009", "Here you go!"},
    {"QUQU0050", "Thank you!"},
    {"QUBR0010", "Guess what? Dobbo licked my nose!"},
    {"QUQU0051", "Ha ha! Silly Dobbo!"},
    {"QUBR0011", "He's the best dog ever!"},
};
} // namespace

std::vector<SpokenClip> StoryLines() { return {std::begin(STORY_LINES), std::end(STORY_LINES)}; }
} // namespace placeholder
