// The texts of refusals, as the app shows them under a form: in Mongolian, the app's own
// language, and in English for a learner whose app speaks English. Other languages get the
// Mongolian text, which the app may translate itself.
"use strict";

const texts = {
    badInput: ["Оруулсан мэдээлэл буруу байна.", "The data entered is not valid."],
    badJson: ["Хүсэлтийн агуулга JSON объект биш байна.", "The request body is not a JSON object."],
    badPath: ["Хүсэлтийн хаяг буруу байна.", "The request address is not valid."],
    tooLarge: ["Хүсэлт хэт том байна.", "The request is too large."],
    notFound: ["Хүссэн зүйл олдсонгүй.", "Not found."],
    methodNotAllowed: ["Энэ хаягт ийм хүсэлт илгээх боломжгүй.", "This method is not allowed here."],
    internal: ["Серверт алдаа гарлаа. Дахин оролдоно уу.", "Something went wrong on the server. Please try again."],
    storageFull: ["Серверийн диск дүүрсэн тул хадгалж чадсангүй. Дараа дахин оролдоно уу.", "The server's disk is full, so this was not saved. Please try again later."],
    busy: ["Сервер завгүй байна. Хэдэн секундийн дараа дахин оролдоно уу.", "The server is busy. Please try again in a few seconds."],
    unauthorized: ["Нэвтэрнэ үү.", "Please sign in."],
    sessionExpired: ["Нэвтрэх хугацаа дууссан. Дахин нэвтэрнэ үү.", "Your session has expired. Please sign in again."],
    badEmail: ["И-мэйл хаягаа зөв оруулна уу", "Please enter a valid e-mail address"],
    shortPassword: ["6+ тэмдэгт оруулна уу", "Enter 6 or more characters"],
    longPassword: ["Нууц үг хэт урт байна.", "The password is too long."],
    badName: ["Нэр 2-40 тэмдэгттэй, дор хаяж нэг үсэгтэй байна.", "A name has 2 to 40 characters, at least one of them a letter."],
    badBirthYear: ["Төрсөн оноо зөв оруулна уу (ж: 2012)", "Enter a valid birth year (e.g. 2012)"],
    badRole: ["Сурагч эсвэл багш гэдгээ сонгоорой", "Choose whether you are a student or a teacher"],
    badPhone: ["Утасны дугаар буруу байна.", "The phone number is not valid."],
    emailTaken: ["Энэ и-мэйл хаягаар бүртгэл аль хэдийн үүссэн байна. Нэвтэрнэ үү.", "An account with this e-mail already exists. Please sign in."],
    wrongCredentials: ["И-мэйл эсвэл нууц үг буруу байна.", "The e-mail or password is incorrect."],
    tooManyAttempts: ["Хэт олон оролдлого. Түр хүлээгээд дахин оролдоно уу.", "Too many attempts. Please wait a moment and try again."],
    badCode: ["Код буруу эсвэл хугацаа нь дууссан байна. Шинэ код авна уу.", "The code is wrong or has expired. Please ask for a new one."],
    hasPassword: ["Энэ бүртгэлд нууц үг аль хэдийн байна.", "This account already has a password."],
    nameLocked: ["Нэрээ зөвхөн нэг удаа солих боломжтой.", "The name can be changed only once."],
    birthYearSet: ["Төрсөн он аль хэдийн хадгалагдсан байна.", "The birth year is already saved."],
    badAvatar: ["Зураг JPEG хэлбэртэй, 2 МБ-аас бага байна.", "The picture must be a JPEG under 2 MB."],
    noProviders: ["Энэ сервер зөвхөн и-мэйл, нууц үгээр нэвтрүүлнэ.", "This server signs in with e-mail and password only."],
    badHeardFrom: ["Хариултаа сонгоорой.", "Choose an answer."],
    badActivity: ["Даалгаврын дугаар буруу байна.", "The activity id is not valid."],
    badTopic: ["Сэдвийн дугаар буруу байна.", "The topic id is not valid."],
    badScore: ["Оноо буруу байна.", "The score is not valid."],
    keyReused: ["Энэ түлхүүр өөр хүсэлтэд ашиглагдсан байна.", "This idempotency key was used for another request."],
    badKey: ["Idempotency-Key буруу байна.", "The Idempotency-Key is not valid."],
    noPack: ["Энэ хичээлийн багц олдсонгүй.", "No pack for this subject."],
    noUpdate: ["Шинэ агуулга алга.", "No newer content."],
    badSubject: ["Хичээлийн код буруу байна.", "The subject code is not valid."],
    examNotFound: ["Шалгалт олдсонгүй.", "Exam not found."],
    examNotStarted: ["Шалгалт хараахан эхлээгүй байна.", "The exam has not started yet."],
    examItemNotFound: ["Шалгалтын энэ хэсэг олдсонгүй.", "This part of the exam was not found."],
    examClosed: ["Шалгалтын хугацаа дууссан.", "The exam is closed."],
    examAnswered: ["Энэ хэсгийг аль хэдийн хариулсан байна.", "This part has been answered already."],
    badAnswer: ["Хариулт буруу хэлбэртэй байна.", "The answer is not in a valid form."],
    badTarget: ["Зорилтот оноо 200-800 хооронд байна.", "The target score is between 200 and 800."],
    noPaper: ["Ийм шалгалтын материал алга.", "There is no such paper."],
    noAssignment: ["Ийм даалгавар олдсонгүй.", "No such assignment."],
    assignmentClosed: ["Даалгаврын хугацаа дууссан.", "The assignment is closed."],
    assignmentDone: ["Энэ даалгаврыг аль хэдийн хийсэн байна.", "This assignment is done already."],
    contestClosed: ["Энэ долоо хоногийн сорил хаагдсан.", "This week's contest is closed."],
    contestDone: ["Энэ долоо хоногийн сорилыг аль хэдийн өгсөн байна.", "You have taken this week's contest already."],
    attemptFinished: ["Энэ оролдлого дууссан байна.", "This attempt is finished."],
    notInNotebook: ["Энэ даалгавар алдааны дэвтэрт алга.", "This task is not in the notebook."],
    badMessage: ["Асуулт 1-1000 тэмдэгттэй байна.", "A question has 1 to 1000 characters."],
    dailyLimit: ["Өнөөдрийн асуултын тоо дууслаа. Маргааш дахин асууна уу.", "Today's questions are used up. Ask again tomorrow."],
    badFriendCode: ["Найзын код буруу байна.", "The friend code is not valid."],
    friendCodeNotFound: ["Ийм кодтой хэрэглэгч олдсонгүй.", "No one has this friend code."],
    friendSelf: ["Өөрийгөө найзаар нэмэх боломжгүй.", "You cannot add yourself as a friend."],
    blockSelf: ["Өөрийгөө хаах боломжгүй.", "You cannot block yourself."],
    blocked: ["Энэ хэрэглэгчтэй холбогдох боломжгүй.", "You cannot contact this user."],
    friendRequestGone: ["Найзын хүсэлт олдсонгүй.", "The friend request is no longer there."],
    notMember: ["Энэ өрөөнд нэгдэх боломжгүй.", "You are not a member of this room."],
    tournamentNotFound: ["Тэмцээн олдсонгүй.", "Tournament not found."],
    tournamentClosed: ["Бүртгэл хаагдсан.", "Registration is closed."],
    tournamentFull: ["Тэмцээний суудал дүүрсэн.", "The tournament is full."],
    checkInClosed: ["Ирцээ бүртгүүлэх хугацаа биш байна.", "Check-in is not open."],
    notRegistered: ["Та энэ тэмцээнд бүртгүүлээгүй байна.", "You are not registered for this tournament."],
    badLang: ["Хэлний код буруу байна.", "The language code is not valid."],
};

function messageFor(key, locale) {
    const entry = texts[key];
    if (!entry)
        return key;
    return locale === "en" ? entry[1] : entry[0];
}

module.exports = { messageFor };
