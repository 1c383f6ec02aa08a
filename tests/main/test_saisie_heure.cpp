#include "main/SaisieHeure.h"

#include <gtest/gtest.h>

inline void PrintTo(const QTime& t, std::ostream* os)
{
    *os << t.toString("HH:mm").toStdString();
}

using principal::SaisieHeure;

namespace
{

// Une touche telle que Qt la rend : son code, son texte, les modificateurs tenus.
struct Touche
{
    int cle;
    QString texte;
    Qt::KeyboardModifiers modificateurs;
};

Touche maj()
{
    return {Qt::Key_Shift, {}, Qt::NoModifier};
}
Touche caractere(char c, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const int cle = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
    return {cle, QString(QLatin1Char(c)), m};
}

// Ce que les claviers envoient pour un texte d'heure : sur un clavier français, Maj seule, puis le
// chiffre avec Maj ; « : » sans Maj ; sur un clavier anglais, « : » avec Maj ; sur le pavé
// numérique, les chiffres et le point avec le drapeau du pavé.
QList<Touche> azerty(const char* texte)
{
    QList<Touche> touches;
    for (const char* c = texte; *c; ++c)
    {
        const bool chiffre = *c >= '0' && *c <= '9';
        if (chiffre)
            touches << maj();
        touches << caractere(*c, chiffre ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return touches;
}
QList<Touche> qwerty(const char* texte)
{
    QList<Touche> touches;
    for (const char* c = texte; *c; ++c)
    {
        if (*c == ':')
            touches << maj();
        touches << caractere(*c, *c == ':' ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return touches;
}
QList<Touche> pave(const char* texte)
{
    QList<Touche> touches;
    for (const char* c = texte; *c; ++c)
        touches << caractere(*c, Qt::KeypadModifier);
    return touches;
}

std::optional<QTime> frappe(SaisieHeure& s, const QList<Touche>& touches)
{
    std::optional<QTime> derniere;
    for (const Touche& t : touches)
        if (const SaisieHeure::Effet e = s.touche(t.cle, t.texte, t.modificateurs); e.heure)
            derniere = e.heure;
    return derniere;
}

TEST(SaisieHeure, LesChiffresSeLisentQuelQueSoitLeClavier)
{
    struct Cas
    {
        const char* texte;
        QTime attendue;
    };
    const Cas cas[] = {{"1435", QTime(14, 35)},  {"2155", QTime(21, 55)}, {"08h20", QTime(8, 20)},
                       {"14:35", QTime(14, 35)}, {"7h45", QTime(7, 45)},  {"23h", QTime(23, 0)},
                       {"745", QTime(7, 45)},    {"9.05", QTime(9, 5)},   {"9,05", QTime(9, 5)}};
    for (const Cas& c : cas)
    {
        SaisieHeure a, q, p;
        EXPECT_EQ(frappe(a, azerty(c.texte)), c.attendue) << "AZERTY " << c.texte;
        EXPECT_EQ(frappe(q, qwerty(c.texte)), c.attendue) << "QWERTY " << c.texte;
        EXPECT_EQ(frappe(p, pave(c.texte)), c.attendue) << "pavé " << c.texte;
    }
}

TEST(SaisieHeure, LesTouchesDeModificationSeulesSontSansEffet)
{
    for (const int cle : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_Alt), int(Qt::Key_AltGr),
                          int(Qt::Key_Meta), int(Qt::Key_CapsLock), int(Qt::Key_NumLock),
                          int(Qt::Key_Dead_Circumflex), int(Qt::Key_Dead_Diaeresis)})
    {
        SaisieHeure s;
        QList<Touche> touches;
        for (const char c : {'2', '1', '5', '5'})
            touches << Touche{cle, {}, Qt::NoModifier} << caractere(c);
        EXPECT_EQ(frappe(s, touches), QTime(21, 55)) << std::hex << cle;
        // La zone la reçoit comme d'habitude : elle n'y fait rien.
        EXPECT_TRUE(s.touche(cle, {}, Qt::NoModifier).pourLaZone);
    }
}

TEST(SaisieHeure, UneAutreToucheRecommenceLaFrappe)
{
    SaisieHeure s;
    frappe(s, azerty("14"));
    // Une flèche revient à la zone et oublie les chiffres tapés.
    const SaisieHeure::Effet fleche = s.touche(Qt::Key_Up, {}, Qt::NoModifier);
    EXPECT_TRUE(fleche.pourLaZone);
    EXPECT_FALSE(fleche.heure);
    EXPECT_EQ(frappe(s, azerty("9")), QTime(9, 0));
    // Un raccourci (Ctrl+1) n'est pas une frappe.
    EXPECT_TRUE(s.touche('1', QStringLiteral("1"), Qt::ControlModifier).pourLaZone);
    // Un caractère qui ne prolonge pas l'heure tapée en commence une autre ; retour arrière défait.
    EXPECT_EQ(frappe(s, azerty("07:459")), QTime(9, 0));
    s.oublie();
    EXPECT_EQ(frappe(s, azerty("143")), QTime(14, 3));
    EXPECT_EQ(s.touche(Qt::Key_Backspace, {}, Qt::NoModifier).heure, QTime(14, 0));
    // Un caractère qui ne commence aucune heure est sans effet et ne va pas à la zone.
    s.oublie();
    const SaisieHeure::Effet h = s.touche(Qt::Key_H, QStringLiteral("h"), Qt::NoModifier);
    EXPECT_FALSE(h.heure);
    EXPECT_FALSE(h.pourLaZone);
}

} // namespace
