#include "kestrow_sdk/KestRowClass/Privacy/KestrowLanguage.h"

#include <cstdlib>
#include <map>
#include <new>

#include "engine/base/Clock.h"
#include "engine/core/Application.h"

std::string KestrowLanguage::_privacyDes;
std::string KestrowLanguage::_privacyLink;
std::string KestrowLanguage::_privacyButton;

namespace {

struct PromptTexts {
    const char* description;
    const char* link;
    const char* button;
};

const PromptTexts kEnglish = {"To continue, you need to confirm that you have read and agree to our Privacy Policy",
                              "Privacy Policy", "Accept"};

const std::map<engine::LanguageType, PromptTexts>& promptTable() {
    using L = engine::LanguageType;
    static const std::map<L, PromptTexts> table = {
        {L::CHINESE, {"要继续游戏，您需要确认您已经阅读并且同意我们的《隐私政策》", "隐私政策", "接受"}},
        {L::FRENCH,
         {"Pour continuer, vous devez confirmer que vous avez lu et accepté notre Politique de confidentialité",
          "Politique de confidentialité", "Acceptez"}},
        {L::ITALIAN,
         {"Per continuare, è necessario confermare di aver letto e accettato la nostra Informativa sulla privacy",
          "Informativa sulla privacy", "accettare"}},
        {L::GERMAN,
         {"Um fortzufahren, müssen Sie bestätigen, dass Sie unsere Datenschutzrichtlinie gelesen haben und ihr "
          "zustimmen",
          "Datenschutz-Bestimmungen", "Akzeptieren"}},
        {L::SPANISH,
         {"Para continuar, debe confirmar que ha leído y acepta nuestra Política de privacidad",
          "Política de privacidad", "Aceptar"}},
        {L::RUSSIAN,
         {"Чтобы продолжить, вам необходимо подтвердить, что вы прочитали и согласны с нашей Политикой "
          "конфиденциальности",
          "политика конфиденциальности", "принимать"}},
        {L::KOREAN,
         {"계속하려면 개인 정보 보호 정책을 읽고 동의했는지 확인해야합니다.", "개인 정보 보호 정책", "동의"}},
        {L::JAPANESE,
         {"続行するには、あなたが私たちのプライバシーポリシーを読み、同意したことを確認する必要があります",
          "プライバシーポリシー", "同意する"}},
        {L::HUNGARIAN,
         {"A folytatáshoz meg kell erősítenie, hogy elolvastad és elfogadtad az adatvédelmi irányelveinket",
          "Adatvédelmi irányelvek", "elfogad"}},
        {L::PORTUGUESE,
         {"Para continuar, você precisa confirmar que leu e concorda com nossa Política de Privacidade",
          "Política de Privacidade", "Aceitar"}},
        {L::ARABIC,
         {"للمتابعة ، تحتاج إلى تأكيد أنك قد قرأت سياسة الخصوصية الخاصة بنا وتوافق عليها", "سياسة الخصوصية",
          "قبول"}},
        {L::POLISH,
         {"Aby kontynuować, musisz potwierdzić, że przeczytałeś i akceptujesz naszą Politykę prywatności",
          "Polityka prywatności", "Akceptuj"}},
        {L::TURKISH,
         {"Devam etmek için Gizlilik Politikamızı okuduğunuzu ve kabul ettiğinizi onaylamanız gerekir",
          "Gizlilik Politikası", "Kabul etmek"}},
        {L::UKRAINIAN,
         {"Щоб продовжити, потрібно підтвердити, що прочитали та погоджуєтеся з нашою Політикою конфіденційності",
          "Політика конфіденційності", "Прийміть"}},
        {L::ROMANIAN,
         {"Pentru a continua, trebuie să confirmați că ați citit și sunteți de acord cu Politica de "
          "confidențialitate",
          "Politica de confidentialitate", "Accept"}},
        {L::BULGARIAN,
         {"За да продължите, трябва да потвърдите, че сте прочели и приемете нашата Декларация за поверителност",
          "Правила за поверителност", "приемам"}},
        {L::THAI,
         {"หากต้องการดำเนินการต่อคุณต้องยืนยันว่าคุณได้อ่านและยอมรับนโยบายส่วนบุคคลของเราแล้ว", "นโยบายส่วนบุคคล",
          "ยอมรับ"}},
        {L::HINDI,
         {"जारी रखने के लिए, आपको यह पुष्टि करने की आवश्यकता है कि आपने हमारी गोपनीयता नीति को पढ़ लिया है और "
          "उससे सहमत हूं",
          "गोपनीयता नीति", "स्वीकार करना"}},
        {L::MALAY,
         {"Untuk meneruskan, anda perlu mengesahkan bahawa anda telah membaca dan bersetuju dengan Dasar Privasi "
          "kami",
          "Dasar Privasi", "Terima"}},
        {L::INDONESIAN,
         {"Untuk melanjutkan, Anda perlu mengonfirmasi bahwa Anda telah membaca dan menyetujui Kebijakan Privasi "
          "kami",
          "Kebijakan Privasi", "Terima"}},
        {L::VIETNAMESE,
         {"Để tiếp tục, bạn cần xác nhận rằng bạn đã đọc và đồng ý với Chính sách bảo mật của chúng tôi",
          "Chính sách bảo mật", "Chấp nhận"}},
        {L::FILIPINO,
         {"Upang magpatuloy, kailangan mong kumpirmahin na iyong nabasa at sumang-ayon sa aming Patakaran sa "
          "Pagkapribado",
          "Patakaran sa Pagkapribado", "Tanggapin"}},
    };
    return table;
}

}  // namespace

KestrowLanguage* KestrowLanguage::getInstance() {
    static KestrowLanguage* instance = [] {
        std::srand(static_cast<unsigned>(engine::Clock::wallSeconds()));
        return new (std::nothrow) KestrowLanguage();
    }();
    return instance;
}

void KestrowLanguage::init() {
    const auto& table = promptTable();
    const auto row = table.find(engine::Application::getInstance().getCurrentLanguage());
    const PromptTexts& texts = row == table.end() ? kEnglish : row->second;
    _privacyDes = texts.description;
    _privacyLink = texts.link;
    _privacyButton = texts.button;
}
