#include "chart/calendrier/PagesCalendrier.h"
#include "chart/test_theme_essai.h"
#include "shared/Panneaux.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHashFunctions>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

// Empreintes de ce qu'un thème laisse derrière lui, pour quelques naissances fixes : les
// opérations enregistrées sur la page, les octets de la copie PDF (date de création mise à part)
// et la fiche de la personne. Les mesures de vitesse ne doivent rien en changer : une empreinte
// qui bouge est une page, un PDF ou une fiche qui ne sont plus les mêmes.
namespace
{

QString Nombre(double v)
{
    return QString::number(v, 'g', 17);
}

QString Couleur(page::Couleur c)
{
    return QString::number(c, 16);
}

QString EnTexte(const page::Police& p)
{
    return QStringLiteral("%1/%2/%3%4%5%6")
        .arg(p.nom, Nombre(p.taille))
        .arg(int(p.gras))
        .arg(int(p.italique))
        .arg(int(p.souligne))
        .arg(int(p.barre));
}

QString EnTexte(const page::Stylo& s)
{
    return QStringLiteral("stylo %1 %2 %3").arg(Couleur(s.couleur)).arg(s.style).arg(Nombre(s.largeur));
}

QString EnTexte(const page::Pinceau& p)
{
    return QStringLiteral("pinceau %1 %2").arg(Couleur(p.couleur)).arg(p.style);
}

// Chaque opération sur une ligne, tous ses champs, les nombres à pleine précision.
QString EnTexte(const page::Operation& op)
{
    if (const auto* t = std::get_if<page::OpTexte>(&op))
        return QStringList{QStringLiteral("texte"),
                           t->texte,
                           Nombre(t->x),
                           Nombre(t->y),
                           Nombre(t->largeur),
                           Nombre(t->hauteur),
                           Nombre(t->ascendante),
                           EnTexte(t->police),
                           Couleur(t->couleur),
                           QString::number(t->angle)}
            .join(QLatin1Char('|'));
    if (const auto* c = std::get_if<page::OpCercle>(&op))
        return QStringList{QStringLiteral("cercle"), Nombre(c->x),      Nombre(c->y),
                           Nombre(c->rayon),         EnTexte(c->stylo), EnTexte(c->pinceau)}
            .join(QLatin1Char('|'));
    if (const auto* r = std::get_if<page::OpRectangle>(&op))
        return QStringList{
            QStringLiteral("rectangle"), Nombre(r->x1),      Nombre(r->y1), Nombre(r->x2), Nombre(r->y2),
            EnTexte(r->stylo),           EnTexte(r->pinceau)}
            .join(QLatin1Char('|'));
    if (const auto* l = std::get_if<page::OpLigne>(&op))
        return QStringList{QStringLiteral("ligne"), Nombre(l->x1), Nombre(l->y1),
                           Nombre(l->x2),           Nombre(l->y2), EnTexte(l->stylo)}
            .join(QLatin1Char('|'));
    if (const auto* p = std::get_if<page::OpPolygone>(&op))
    {
        QStringList champs{QStringLiteral("polygone"), EnTexte(p->stylo), EnTexte(p->pinceau)};
        for (const auto& [x, y] : p->sommets)
            champs << Nombre(x) + QLatin1Char(' ') + Nombre(y);
        return champs.join(QLatin1Char('|'));
    }
    const auto& i = std::get<page::OpImage>(op);
    return QStringList{
        QStringLiteral("image"), i.source, Nombre(i.x1), Nombre(i.y1), Nombre(i.x2), Nombre(i.y2)}
        .join(QLatin1Char('|'));
}

std::string Empreinte(const QByteArray& octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

std::string EmpreinteDocument(const page::Document& document)
{
    QString texte = QStringLiteral("termine %1\n").arg(int(document.termine));
    for (const page::Feuille& f : document.feuilles)
    {
        texte += QStringLiteral("feuille %1 %2\n").arg(Nombre(f.largeur), Nombre(f.hauteur));
        for (const page::Operation& op : f.operations)
            texte += EnTexte(op) + QLatin1Char('\n');
    }
    return Empreinte(texte.toUtf8());
}

// Les octets du PDF, sa date de création (à la seconde près) ramenée à une date fixe.
std::string EmpreintePdf(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return "illisible";
    QByteArray octets = fichier.readAll();
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]{14}[^)]*\\)"));
    const QRegularExpressionMatch m = date.match(QString::fromLatin1(octets));
    if (!m.hasMatch())
        return "sans date";
    octets.replace(m.capturedStart(), m.capturedLength(), "/CreationDate (D:20000101000000Z)");
    return Empreinte(octets);
}

struct CasTheme
{
    const char* nom;
    const char* prenom;
    bool homme;
    int annee, mois, jour, heure, minute;
    // Méthodes et cases de la fenêtre principale.
    bool portails;
    bool astresMobiles;
    bool couples;
    // Pages de calendrier d'une année après le thème.
    bool calendrierAnnee;
    const char* page;
    const char* pdf;
    const char* fiche;
};

void PrintTo(const CasTheme& c, std::ostream* os)
{
    *os << c.nom << ' ' << c.prenom;
}

class EmpreintesTheme : public ::testing::TestWithParam<CasTheme>, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        // L'écrivain PDF range ses polices dans un QHash : sans graine fixe, leur ordre (et donc
        // les octets du fichier) change d'un lancement à l'autre.
        QHashSeed::setDeterministicGlobalSeed();
        const Resultat<void> pret = prepare();
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
    }

    void TearDown() override { QHashSeed::resetRandomGlobalSeed(); }

    // La personne de la liste devient celle du cas.
    void choisit(const CasTheme& c)
    {
        const ValeurDate naissance = ValeurDate::depuis(c.annee, c.mois, c.jour, c.heure, c.minute);
        plateforme::Recordset& p = donnees.PERSONNE;
        p.Edit();
        p.setField(QStringLiteral("Nom"), QString::fromUtf8(c.nom));
        p.setField(QStringLiteral("Prenom"), QString::fromUtf8(c.prenom));
        p.setField(QStringLiteral("sexe"), c.homme ? QStringLiteral("M") : QStringLiteral("F"));
        p.setField(QStringLiteral("Date"), QStringLiteral("%1-%2-%3")
                                               .arg(c.annee)
                                               .arg(c.mois, 2, 10, QLatin1Char('0'))
                                               .arg(c.jour, 2, 10, QLatin1Char('0')));
        p.setField(QStringLiteral("heure"), naissance.formatHHmm());
        ASSERT_TRUE(p.Update().ok());
        ctx.lieux.DateNaissanceCorrigee = naissance;
        ctx.panneauNaissance.TexteDateCorrigee = naissance.formatJJMMAAAAHHmm();
        ctx.modes.MethodePortails = c.portails;
        ctx.modes.MethodeAstresMobiles = c.astresMobiles;
        ctx.cases.CoupleAstre = c.couples;
    }

    // La fiche telle que le fichier la garde, lue par une autre connexion (ce qui est écrit est
    // validé) : chaque champ cité par SQLite, type compris.
    QString ficheDuFichier()
    {
        plateforme::BaseDonnees fichier;
        if (!fichier.ouvre(dossier.fichier("Nebor.MDB"), plateforme::BaseDonnees::Mode::LectureSeule))
            return QStringLiteral("fichier illisible");
        QStringList cites;
        for (const QString& champ : fichier.champs(QStringLiteral("Personnelle")))
            cites << QStringLiteral("quote(%1)").arg(plateforme::BaseDonnees::cite(champ));
        QSqlQuery q(fichier.connexion());
        if (!q.exec(QStringLiteral("SELECT %1 FROM Personnelle WHERE rowid = %2")
                        .arg(cites.join(QStringLiteral(", ")))
                        .arg(donnees.PERSONNE.Bookmark())) ||
            !q.next())
            return QStringLiteral("illisible");
        QStringList valeurs;
        for (int i = 0; i < cites.size(); ++i)
            valeurs << q.value(i).toString();
        return valeurs.join(QLatin1Char('|'));
    }

    // La fiche telle qu'un jeu d'enregistrements la tient : type et valeur de chaque champ.
    static QString ficheEnMemoire(const plateforme::Recordset& r)
    {
        QStringList valeurs;
        for (const QString& champ : r.champs())
        {
            const QVariant v = r.Fields(champ);
            valeurs << QStringLiteral("%1:%2:%3").arg(v.typeName()).arg(int(v.isNull())).arg(v.toString());
        }
        return valeurs.join(QLatin1Char('|'));
    }
};

TEST_P(EmpreintesTheme, PagePdfEtFicheInchangees)
{
    const CasTheme& c = GetParam();
    choisit(c);
    if (HasFatalFailure())
        return;
    if (c.calendrierAnnee)
    {
        const ValeurDate etude = ValeurDate::depuis(2004, 6, 1);
        ctx.panneauEtude.DateCalendrier = etude;
        ctx.panneauEtude.Date = etude.dateSeule();
        theme::DemandePagesCalendrier(ctx, theme::PageCalendrier::Annee);
        dialogues.reponses = {plateforme::Reponse::Oui};
    }
    const Resultat<theme::AffichageTheme> r = dresseAvecAstres();
    ASSERT_TRUE(r.ok()) << r.erreur().detail.toStdString();
    ASSERT_FALSE(r.valeur().cheminPdf.isEmpty());

    EXPECT_EQ(EmpreinteDocument(page.document()), c.page);
    EXPECT_EQ(EmpreintePdf(r.valeur().cheminPdf), c.pdf);
    const QString fiche = ficheDuFichier();
    EXPECT_EQ(Empreinte(fiche.toUtf8()), c.fiche) << fiche.toStdString();

    // Ce que le programme tient en mémoire de la fiche est ce qu'une relecture en donnerait.
    Resultat<plateforme::Recordset> relue =
        plateforme::Recordset::ouvre(donnees.personnes, QStringLiteral("Personnelle"));
    ASSERT_TRUE(relue.ok());
    ASSERT_TRUE(relue.valeur().allerAuSignet(donnees.PERSONNE.Bookmark()));
    EXPECT_EQ(ficheEnMemoire(donnees.PERSONNE), ficheEnMemoire(relue.valeur()));
}

INSTANTIATE_TEST_SUITE_P(
    Naissances, EmpreintesTheme,
    ::testing::Values(CasTheme{"Martin", "Léa", false, 1984, 6, 15, 10, 30, true, true, true, false,
                               "84490d20def6a370", "ec70daf49369cfe9", "9dee10e206c0a52a"},
                      CasTheme{"Dupont", "Jean", true, 1957, 1, 3, 23, 50, true, true, false, false,
                               "80bb933313fb7e13", "9bacceeec49f7101", "82ad2c706e4e6bc9"},
                      // Né au quatrième mois intercalaire de 2020, juste après minuit.
                      CasTheme{"Nguyen", "Thi Mai", false, 2020, 6, 2, 0, 10, false, true, true, false,
                               "6bbcc6e85a43dcef", "e9c6f77cee56cd92", "01478b81bee1c747"},
                      CasTheme{"Lefèvre-Dubois", "Anne-Sophie", false, 1931, 11, 30, 14, 5, true, false, true,
                               false, "02ff68d94107df5a", "916e27d7764fe59f", "0693c26a0f78c865"},
                      CasTheme{"Bernard", "Paul", true, 1999, 12, 31, 18, 0, true, true, true, true,
                               "9dce6e9191aba8c4", "77b260cc19c5497d", "9cbc94dd881a2e63"}),
    [](const ::testing::TestParamInfo<CasTheme>& cas) { return std::to_string(cas.index); });

} // namespace
