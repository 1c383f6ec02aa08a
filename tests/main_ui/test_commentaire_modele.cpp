// L'éditeur des commentaires contre un modèle simple de son texte : des suites d'éditions tirées au
// sort (frappe, Entrée, effacements, couper, copier, coller, tout choisir, annuler, rétablir,
// alignement, gras), tapées au clavier dans la fenêtre, sur des commentaires aux paragraphes de
// 5 000 à 200 000 caractères, que l'éditeur coupe en blocs. Après chaque édition, le texte de
// l'éditeur est celui du modèle et l'éditeur montre chaque paragraphe tel qu'il s'enregistre ; après
// chaque suite, le texte riche enregistré, relu, est celui du modèle.
#include "main/ui/FenetreCommentaires.h"
#include "platform/rtf/EcrivainRtf.h"
#include "platform/rtf/LecteurRtf.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <random>

namespace
{

using rtf::Alignement;
using rtf::Document;
using rtf::Format;
using rtf::Paragraphe;

// Les suites d'éditions, et les éditions de chacune.
constexpr int kSuites = 24;
constexpr int kEditionsParSuite = 30;

int Longueur(const Paragraphe& p)
{
    int n = 0;
    for (const rtf::Segment& s : p.segments)
        n += int(s.texte.size());
    return n;
}

QString Texte(const Paragraphe& p)
{
    QString t;
    for (const rtf::Segment& s : p.segments)
        t += s.texte;
    return t;
}

void Ajoute(Paragraphe& p, const QString& texte, const Format& f)
{
    if (texte.isEmpty())
        return;
    if (!p.segments.isEmpty() && p.segments.last().format == f)
        p.segments.last().texte += texte;
    else
        p.segments.append({texte, f});
}

void Ajoute(Paragraphe& p, const Paragraphe& suite)
{
    for (const rtf::Segment& s : suite.segments)
        Ajoute(p, s.texte, s.format);
}

Paragraphe Tranche(const Paragraphe& p, int debut, int fin)
{
    Paragraphe r;
    r.alignement = p.alignement;
    int position = 0;
    for (const rtf::Segment& s : p.segments)
    {
        const int a = qMax(debut, position);
        const int b = qMin(fin, position + int(s.texte.size()));
        if (a < b)
            Ajoute(r, s.texte.mid(a - position, b - a), s.format);
        position += int(s.texte.size());
    }
    return r;
}

Format FormatA(const Paragraphe& p, int k)
{
    int position = 0;
    for (const rtf::Segment& s : p.segments)
    {
        position += int(s.texte.size());
        if (k < position)
            return s.format;
    }
    return {};
}

// Le texte tel que l'utilisateur le voit : des paragraphes, sans coupure. Une position est un
// décalage dans le texte où chaque fin de paragraphe compte pour un caractère.
struct Modele
{
    Document d;

    int longueur() const
    {
        int n = int(d.paragraphes.size()) - 1;
        for (const Paragraphe& p : d.paragraphes)
            n += Longueur(p);
        return n;
    }

    // Le paragraphe et la place dans le paragraphe d'une position.
    std::pair<int, int> place(int g) const
    {
        for (int p = 0; p < d.paragraphes.size(); ++p)
        {
            const int n = Longueur(d.paragraphes[p]);
            if (g <= n)
                return {p, g};
            g -= n + 1;
        }
        return {int(d.paragraphes.size()) - 1, Longueur(d.paragraphes.last())};
    }

    // Les paragraphes joints prennent l'alignement du premier, sauf quand l'effacement part de son
    // début.
    void supprime(int debut, int fin)
    {
        if (debut >= fin)
            return;
        const auto [p1, k1] = place(debut);
        const auto [p2, k2] = place(fin);
        const Paragraphe& premier = d.paragraphes[p1];
        const Paragraphe& dernier = d.paragraphes[p2];
        Paragraphe joint = Tranche(premier, 0, k1);
        joint.alignement = k1 == 0 && p1 != p2 ? dernier.alignement : premier.alignement;
        Ajoute(joint, Tranche(dernier, k2, Longueur(dernier)));
        d.paragraphes.remove(p1, p2 - p1 + 1);
        d.paragraphes.insert(p1, joint);
    }

    // Le premier et le dernier paragraphe collés se fondent dans le paragraphe où ils entrent ; au
    // début d'un paragraphe, des paragraphes entiers gardent leur alignement.
    void insere(int g, const Document& f)
    {
        const auto [p, k] = place(g);
        const Paragraphe ici = d.paragraphes[p];
        const int n = int(f.paragraphes.size());
        QList<Paragraphe> nouveaux;
        Paragraphe premier = Tranche(ici, 0, k);
        if (n > 1 && k == 0)
            premier.alignement = f.paragraphes[0].alignement;
        Ajoute(premier, f.paragraphes[0]);
        nouveaux << premier;
        for (int i = 1; i < n - 1; ++i)
            nouveaux << f.paragraphes[i];
        Paragraphe& dernier = n > 1 ? nouveaux.emplace_back(f.paragraphes.last()) : nouveaux.last();
        dernier.alignement = n > 1 ? ici.alignement : dernier.alignement;
        Ajoute(dernier, Tranche(ici, k, Longueur(ici)));
        d.paragraphes.remove(p);
        for (int i = 0; i < nouveaux.size(); ++i)
            d.paragraphes.insert(p + i, nouveaux[i]);
    }

    void nouveauParagraphe(int g)
    {
        const auto [p, k] = place(g);
        const Paragraphe ici = d.paragraphes[p];
        d.paragraphes[p] = Tranche(ici, 0, k);
        d.paragraphes.insert(p + 1, Tranche(ici, k, Longueur(ici)));
    }

    void tape(int g, const QString& texte, const Format& f)
    {
        Document fragment;
        Paragraphe p;
        Ajoute(p, texte, f);
        fragment.paragraphes << p;
        insere(g, fragment);
    }

    Document extrait(int debut, int fin) const
    {
        const auto [p1, k1] = place(debut);
        const auto [p2, k2] = place(fin);
        Document r;
        for (int p = p1; p <= p2; ++p)
            r.paragraphes << Tranche(d.paragraphes[p], p == p1 ? k1 : 0,
                                     p == p2 ? k2 : Longueur(d.paragraphes[p]));
        return r;
    }

    // La frappe prend la mise en forme du caractère d'avant ; au début d'un paragraphe, celle de
    // son premier caractère ; dans un paragraphe vide, celle du dernier caractère qui le précède.
    Format formatDeFrappe(int g) const
    {
        const auto [p, k] = place(g);
        const Paragraphe& ici = d.paragraphes[p];
        if (Longueur(ici) > 0)
            return FormatA(ici, qMax(0, k - 1));
        for (int q = p - 1; q >= 0; --q)
            if (const int n = Longueur(d.paragraphes[q]); n > 0)
                return FormatA(d.paragraphes[q], n - 1);
        return {};
    }

    // Le premier caractère (pas une fin de paragraphe) entre deux positions.
    std::optional<Format> premierFormat(int debut, int fin) const
    {
        for (const Paragraphe& p : extrait(debut, fin).paragraphes)
            if (!p.segments.isEmpty())
                return p.segments.first().format;
        return std::nullopt;
    }

    void aligne(int debut, int fin, Alignement a)
    {
        for (int p = place(debut).first; p <= place(fin).first; ++p)
            d.paragraphes[p].alignement = a;
    }

    bool toutGras(int debut, int fin) const
    {
        for (const Paragraphe& p : extrait(debut, fin).paragraphes)
            for (const rtf::Segment& s : p.segments)
                if (!s.format.gras)
                    return false;
        return true;
    }

    void metGras(int debut, int fin, bool gras)
    {
        const auto [p1, k1] = place(debut);
        const auto [p2, k2] = place(fin);
        for (int p = p1; p <= p2; ++p)
        {
            const Paragraphe ici = d.paragraphes[p];
            const int a = p == p1 ? k1 : 0;
            const int b = p == p2 ? k2 : Longueur(ici);
            Paragraphe r = Tranche(ici, 0, a);
            for (rtf::Segment s : Tranche(ici, a, b).segments)
            {
                s.format.gras = gras;
                Ajoute(r, s.texte, s.format);
            }
            Ajoute(r, Tranche(ici, b, Longueur(ici)));
            d.paragraphes[p] = r;
        }
    }
};

// Les mises en forme des commentaires d'essai (tailles en demi-points, comme le texte riche les
// écrit).
QList<Format> Formats()
{
    Format simple;
    Format gras;
    gras.gras = true;
    Format italique;
    italique.italique = true;
    italique.couleur = 0x000080;
    Format serif;
    serif.souligne = true;
    serif.police = QStringLiteral("DejaVu Serif");
    serif.taille = 14;
    Format barre;
    barre.barre = true;
    barre.taille = 9.5;
    return {simple, gras, italique, serif, barre};
}

const QStringList kMots = {QStringLiteral("palais"), QStringLiteral("énergie"), QStringLiteral("Dao"),
                           QStringLiteral("destin"), QStringLiteral("étoile"),  QStringLiteral("ça"),
                           QStringLiteral("feu"),    QStringLiteral("Lune"),    QStringLiteral("à")};

// Des morceaux de 5 à 400 caractères, ou d'un mot chacun, comme en importe un autre traitement de
// texte : une coupure tombe alors entre deux mises en forme (jusqu'à 25 200 caractères, pour que
// l'essai reste court).
Paragraphe ParagrapheLong(std::mt19937& hasard, int longueur, Alignement alignement)
{
    const QList<Format> formats = Formats();
    const bool morcele = longueur <= 25200 && hasard() % 2;
    Paragraphe p;
    p.alignement = alignement;
    int n = 0;
    while (n < longueur)
    {
        const Format f = formats[int(hasard() % formats.size())];
        QString morceau;
        const int voulu = morcele ? 1 : 5 + int(hasard() % 400);
        while (morceau.size() < voulu)
            morceau += kMots[int(hasard() % kMots.size())] + QLatin1Char(' ');
        morceau.truncate(qMin(int(morceau.size()), longueur - n));
        Ajoute(p, morceau, f);
        n += int(morceau.size());
    }
    return p;
}

Paragraphe Court(const QString& texte, Alignement alignement, bool gras = false)
{
    Paragraphe p;
    p.alignement = alignement;
    Format f;
    f.gras = gras;
    Ajoute(p, texte, f);
    return p;
}

// Un titre centré, un ou deux longs paragraphes (le plus long de 200 000 caractères une fois sur
// six), parfois une ligne vide, une fin alignée à droite.
Document CommentaireEssai(std::mt19937& hasard, int suite)
{
    static const int longueurs[] = {5000, 12000, 25200, 60000};
    Document d;
    d.paragraphes << Court(QStringLiteral("Thème de naissance"), Alignement::Centre, true);
    const int longueur = suite % 6 == 5 ? 200000 : longueurs[hasard() % 4];
    d.paragraphes << ParagrapheLong(hasard, longueur, Alignement(hasard() % 3));
    if (hasard() % 2)
        d.paragraphes << Paragraphe{};
    if (hasard() % 2)
        d.paragraphes << ParagrapheLong(hasard, longueurs[hasard() % 4], Alignement(hasard() % 3));
    d.paragraphes << Court(QStringLiteral("Fin."), Alignement::Droite);
    return d;
}

Qt::Alignment VersQt(Alignement a)
{
    return a == Alignement::Centre   ? Qt::AlignHCenter
           : a == Alignement::Droite ? Qt::AlignRight
                                     : Qt::AlignLeft;
}

class ModeleCommentaire : public ::testing::Test
{
protected:
    ModeleCommentaire() : fenetre(dialogues, [] { return QString(); })
    {
        fenetre.resize(600, 500);
        fenetre.show();
        editeur().setFocus();
    }

    QTextEdit& editeur() { return *fenetre.MemoPage; }

    // Les blocs de l'éditeur rangés sous les paragraphes enregistrés, sans lire comment l'éditeur
    // les relie : chaque ligne montrée appartient à un seul paragraphe, avec son alignement, et
    // aucun bloc vide ne se montre dans un paragraphe qui a du texte. Rend la position dans le
    // modèle du début de chaque bloc.
    QList<int> verifieAffichage(const Document& enregistre)
    {
        QList<int> debuts;
        const QTextDocument& document = *editeur().document();
        QTextBlock bloc = document.begin();
        int g = 0;
        for (int p = 0; p < enregistre.paragraphes.size(); ++p)
        {
            const Paragraphe& paragraphe = enregistre.paragraphes[p];
            const QString attendu = Texte(paragraphe);
            QString montre;
            do
            {
                if (!bloc.isValid())
                {
                    ADD_FAILURE() << "le paragraphe " << p << " n'est pas montré en entier";
                    return debuts;
                }
                EXPECT_EQ(bloc.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                          VersQt(paragraphe.alignement))
                    << "paragraphe " << p << ", bloc " << bloc.blockNumber();
                EXPECT_TRUE(bloc.length() > 1 || attendu.isEmpty())
                    << "ligne blanche dans le paragraphe " << p << ", bloc " << bloc.blockNumber();
                debuts << g + int(montre.size());
                montre += bloc.text();
                bloc = bloc.next();
            } while (montre.size() < attendu.size());
            EXPECT_EQ(montre, attendu) << "paragraphe " << p;
            g += int(attendu.size()) + 1;
        }
        EXPECT_FALSE(bloc.isValid()) << "l'éditeur montre plus de lignes que le texte enregistré";
        return debuts;
    }

    // Le texte de l'éditeur est celui du modèle, et l'éditeur le montre tel quel ; à la fin d'une
    // suite, c'est le texte riche enregistré, relu, qui est comparé (l'écrire et le relire après
    // chaque édition rendrait l'essai trop long sous les sanitizers).
    void verifie(const Modele& modele, bool relitLeTexteRiche = false)
    {
        const Document enregistre =
            relitLeTexteRiche ? rtf::LisRtf(fenetre.texteRiche()) : fenetre.MemoPage->texte();
        ASSERT_EQ(enregistre.paragraphes.size(), modele.d.paragraphes.size());
        for (int p = 0; p < enregistre.paragraphes.size(); ++p)
        {
            ASSERT_EQ(enregistre.paragraphes[p].alignement, modele.d.paragraphes[p].alignement) << p;
            ASSERT_EQ(Texte(enregistre.paragraphes[p]), Texte(modele.d.paragraphes[p])) << p;
            ASSERT_EQ(enregistre.paragraphes[p].segments, modele.d.paragraphes[p].segments) << p;
        }
        debutsBlocs_ = verifieAffichage(enregistre);
    }

    // La position dans le modèle d'une position de l'éditeur.
    int versModele(int position) const
    {
        const QTextBlock bloc = fenetre.MemoPage->document()->findBlock(position);
        return debutsBlocs_.value(bloc.blockNumber()) + position - bloc.position();
    }

    // Une position de l'éditeur : souvent un début ou une fin de bloc (une coupure, une fin de
    // paragraphe, une ligne vide) ou tout près, sinon n'importe où.
    int position()
    {
        const QTextDocument& document = *editeur().document();
        const int fin = document.characterCount() - 1;
        const int tirage = int(hasard_() % 100);
        if (tirage < 55)
        {
            const QTextBlock bloc = document.findBlockByNumber(int(hasard_() % document.blockCount()));
            const int bord = hasard_() % 2 ? bloc.position() : bloc.position() + bloc.length() - 1;
            const int ecart = tirage < 45 ? 0 : int(hasard_() % 17) - 8;
            return qBound(0, bord + ecart, fin);
        }
        return int(hasard_() % (fin + 1));
    }

    void place(int position, int ancre = -1)
    {
        QTextCursor c = editeur().textCursor();
        c.setPosition(ancre < 0 ? position : ancre);
        c.setPosition(position, QTextCursor::KeepAnchor);
        editeur().setTextCursor(c);
    }

    // Une sélection courte (quelques caractères, souvent à cheval sur une coupure), moyenne ou
    // d'une position à une autre.
    std::pair<int, int> selection()
    {
        const int fin = editeur().document()->characterCount() - 1;
        const int ancre = position();
        const int tirage = int(hasard_() % 100);
        int autre = tirage < 50   ? ancre + int(hasard_() % 25) - 12
                    : tirage < 80 ? ancre + int(hasard_() % 6001) - 3000
                                  : position();
        autre = qBound(0, autre, fin);
        if (autre == ancre)
            autre = ancre > 0 ? ancre - 1 : qMin(fin, ancre + 1);
        return {ancre, autre};
    }

    void touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
    {
        QTest::keyClick(&editeur(), cle, modificateurs);
    }

    // Le texte tapé touche par touche, une majuscule avec Maj.
    void tape(const QString& texte)
    {
        for (const QChar c : texte)
        {
            const bool majuscule = c.isUpper();
            const auto cle = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, &editeur(), cle, QString(c),
                                majuscule ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    QString motTire()
    {
        QString mot = kMots[int(hasard_() % kMots.size())];
        return hasard_() % 3 ? mot : mot + QLatin1Char(' ');
    }

    // Une suite d'éditions sur un commentaire ; chacune est notée dans le journal.
    void joueSuite(int numero);

    plateforme::DialoguesScriptes dialogues;
    principal::FenetreCommentaires fenetre;
    std::mt19937 hasard_;
    QList<int> debutsBlocs_;
};

void ModeleCommentaire::joueSuite(int numero)
{
    hasard_.seed(static_cast<std::mt19937::result_type>(numero + 1));
    Modele modele;
    modele.d = CommentaireEssai(hasard_, numero);
    fenetre.AffComment(rtf::EcrisRtf(modele.d));
    verifie(modele);
    // Le presse-papiers du modèle : ce que la dernière copie y a mis.
    std::optional<Document> pressePapiers;
    QList<Document> annulables;
    QList<Document> retablissables;
    int niveaux = 0;
    QObject::connect(editeur().document(), &QTextDocument::undoCommandAdded, [&niveaux] { ++niveaux; });
    QStringList journal;

    for (int n = 0; n < kEditionsParSuite; ++n)
    {
        const Document avant = modele.d;
        niveaux = 0;
        bool frappe = false;
        const int tirage = int(hasard_() % 100);
        if (tirage < 18)
        {
            const int p = position();
            const QString texte = motTire();
            journal << QStringLiteral("frappe « %1 » en %2").arg(texte).arg(p);
            place(p);
            const int g = versModele(p);
            modele.tape(g, texte, modele.formatDeFrappe(g));
            tape(texte);
            frappe = true;
        }
        else if (tirage < 24)
        {
            const auto [a, b] = selection();
            if (a == b)
                continue; // texte vide : rien à choisir
            const QString texte = motTire();
            journal << QStringLiteral("frappe « %1 » sur %2-%3").arg(texte).arg(a).arg(b);
            place(b, a);
            const int debut = versModele(qMin(a, b));
            const int fin = versModele(qMax(a, b));
            const std::optional<Format> premier = modele.premierFormat(debut, fin);
            modele.supprime(debut, fin);
            modele.tape(debut, texte, premier ? *premier : modele.formatDeFrappe(debut));
            tape(texte);
            frappe = true;
        }
        else if (tirage < 36)
        {
            // Entrée, souvent sur une ligne vide.
            int p = position();
            const QTextDocument& document = *editeur().document();
            for (QTextBlock b = document.begin(); b.isValid() && tirage < 30; b = b.next())
                if (b.length() == 1)
                    p = b.position();
            journal << QStringLiteral("Entrée en %1").arg(p);
            place(p);
            modele.nouveauParagraphe(versModele(p));
            touche(Qt::Key_Return);
        }
        else if (tirage < 39)
        {
            const auto [a, b] = selection();
            if (a == b)
                continue; // texte vide : rien à choisir
            journal << QStringLiteral("Entrée sur %1-%2").arg(a).arg(b);
            place(b, a);
            const int debut = versModele(qMin(a, b));
            modele.supprime(debut, versModele(qMax(a, b)));
            modele.nouveauParagraphe(debut);
            touche(Qt::Key_Return);
        }
        else if (tirage < 51)
        {
            const int p = position();
            journal << QStringLiteral("Retour arrière en %1").arg(p);
            place(p);
            const int g = versModele(p);
            modele.supprime(qMax(0, g - 1), g);
            touche(Qt::Key_Backspace);
        }
        else if (tirage < 61)
        {
            const int p = position();
            journal << QStringLiteral("Suppr en %1").arg(p);
            place(p);
            const int g = versModele(p);
            modele.supprime(g, qMin(modele.longueur(), g + 1));
            touche(Qt::Key_Delete);
        }
        else if (tirage < 67)
        {
            const auto [a, b] = selection();
            if (a == b)
                continue; // texte vide : rien à choisir
            const bool arriere = hasard_() % 2;
            journal << QStringLiteral("%1 sur %2-%3").arg(arriere ? "Retour arrière" : "Suppr").arg(a).arg(b);
            place(b, a);
            modele.supprime(versModele(qMin(a, b)), versModele(qMax(a, b)));
            touche(arriere ? Qt::Key_Backspace : Qt::Key_Delete);
        }
        else if (tirage < 78)
        {
            const auto [a, b] = selection();
            if (a == b)
                continue; // texte vide : rien à choisir
            const bool couper = tirage < 72;
            journal << QStringLiteral("%1 %2-%3").arg(couper ? "couper" : "copier").arg(a).arg(b);
            place(b, a);
            const int debut = versModele(qMin(a, b));
            const int fin = versModele(qMax(a, b));
            pressePapiers = modele.extrait(debut, fin);
            if (couper)
                modele.supprime(debut, fin);
            touche(couper ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
            // Ce qu'emporte le presse-papiers en texte simple : aucune coupure n'y est une fin de
            // ligne.
            QStringList lignes;
            for (const Paragraphe& p : pressePapiers->paragraphes)
                lignes << Texte(p);
            EXPECT_EQ(QApplication::clipboard()->text(), lignes.join(QLatin1Char('\n')));
        }
        else if (tirage < 86)
        {
            if (!pressePapiers)
                continue;
            const bool surSelection = hasard_() % 3 == 0;
            const auto [a, b] = surSelection ? selection() : std::pair{position(), -1};
            if (a == b)
                continue;
            journal << QStringLiteral("coller en %1-%2").arg(a).arg(b);
            place(a, b);
            const int debut = versModele(b < 0 ? a : qMin(a, b));
            if (b >= 0)
                modele.supprime(debut, versModele(qMax(a, b)));
            modele.insere(debut, *pressePapiers);
            touche(Qt::Key_V, Qt::ControlModifier);
        }
        else if (tirage < 88)
        {
            // Tout choisir, puis l'effacer ou taper par-dessus.
            const bool efface = hasard_() % 2;
            journal << QStringLiteral("tout choisir puis %1").arg(efface ? "Suppr" : "frappe");
            place(0);
            touche(Qt::Key_A, Qt::ControlModifier);
            const std::optional<Format> premier = modele.premierFormat(0, modele.longueur());
            modele.supprime(0, modele.longueur());
            if (efface)
                touche(Qt::Key_Delete);
            else
            {
                modele.tape(0, QStringLiteral("Dao"), premier ? *premier : modele.formatDeFrappe(0));
                tape(QStringLiteral("Dao"));
                frappe = true;
            }
        }
        else if (tirage < 95)
        {
            const bool annule = tirage < 93;
            journal << (annule ? QStringLiteral("annuler") : QStringLiteral("rétablir"));
            QList<Document>& depuis = annule ? annulables : retablissables;
            QList<Document>& vers = annule ? retablissables : annulables;
            if (!depuis.isEmpty())
            {
                vers << modele.d;
                modele.d = depuis.takeLast();
            }
            touche(Qt::Key_Z, annule ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_EQ(niveaux, 0);
            verifie(modele);
            if (HasFatalFailure())
                break;
            continue;
        }
        else if (tirage < 98)
        {
            const auto [a, b] = selection();
            if (a == b)
                continue; // texte vide : rien à choisir
            const auto alignement = Alignement(hasard_() % 3);
            journal << QStringLiteral("aligner %1 sur %2-%3").arg(int(alignement)).arg(a).arg(b);
            place(b, a);
            modele.aligne(versModele(qMin(a, b)), versModele(qMax(a, b)), alignement);
            (alignement == Alignement::Centre   ? fenetre.Centre
             : alignement == Alignement::Droite ? fenetre.Droite
                                                : fenetre.Gauche)
                ->click();
        }
        else
        {
            const auto [a, b] = selection();
            if (a == b)
                continue; // texte vide : rien à choisir
            journal << QStringLiteral("gras sur %1-%2").arg(a).arg(b);
            place(b, a);
            const int debut = versModele(qMin(a, b));
            const int fin = versModele(qMax(a, b));
            modele.metGras(debut, fin, !modele.toutGras(debut, fin));
            fenetre.Gras->click();
        }
        // Une édition qui change le texte se défait d'un coup ; la frappe qui suit une frappe se
        // défait avec elle, comme Qt la compte.
        EXPECT_LE(niveaux, 1) << journal.last().toStdString();
        if (niveaux > 0)
            annulables << avant;
        else if (!(modele.d.paragraphes == avant.paragraphes))
        {
            EXPECT_TRUE(frappe) << "rien à défaire après : " << journal.last().toStdString();
        }
        retablissables.clear();
        verifie(modele);
        if (HasFatalFailure() || HasNonfatalFailure())
            break;
    }
    if (!HasFailure())
        verifie(modele, true);
    if (HasFailure())
        ADD_FAILURE() << "suite " << numero << " :\n" << journal.join(QLatin1Char('\n')).toStdString();
}

// Chaque suite est tirée d'un germe fixe, son numéro ; une suite en échec montre son journal.
TEST_F(ModeleCommentaire, LesEditionsTireesAuSortGardentLeTexteDuModele)
{
    for (int numero = 0; numero < kSuites && !HasFailure(); ++numero)
        joueSuite(numero);
}

} // namespace
